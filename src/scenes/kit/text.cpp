/*
 * Makes labels from Words and a Font, alone, as a panel heading or beside an icon. AddText is the
 * base of the others: it creates the box and the label, and adds the translation component when
 * the words name a section.
 */
#include "scenes/kit/text.h"

#include "core/translations/i18n.h"
#include "platform/ui/layout.h"
#include "scenes/kit/pictures.h"

namespace kv::kit {
namespace {

// Scales its object down while that is wider than its parent.
class ShrinkToParent : public Visual {
public:
  // Runs after the children because the row's width comes from them. A row 300 wide in a parent of
  // 200 gets the scale 200 / 300 = 0.67. A parent without width leaves the scale at 1, not 0.
  void LayOutAfterChildren() override {
    const float width = GetObject().Size().x;
    const float room = GetObject().Parent()->Size().x;
    GetObject().SetScale(width > room && room > 0 ? room / width : 1);
  }
};

Vec2 SideOf(Align align) {
  if (align == Align::Center) return anchor::kCenter;
  return align == Align::Start ? anchor::kLeft : anchor::kRight;
}

}  // namespace

Label& AddText(Parent parent, std::string name, const Place& place, const Font& font,
               const Words& words) {
  Object& object = AddBox(parent, std::move(name), place);
  auto& label = object.Add<Label>(words.text, font.style);
  label.color = font.color;
  if (!words.section.empty()) object.Add<I18N>(words.section, words.key);
  return label;
}

Label& AddHeading(Parent panel, const Words& words) {
  Label& heading = AddText(panel, "Heading", AlongTop(14, 28, 34),
                           kLabel.Sized(18).Left().Upper().Spaced(), words);
  AddImage(heading, "Tick", Left(-14, 0, 6, 18), "Kit/ScrollThumb", kGold);
  return heading;
}

IconText AddIconText(Parent parent, std::string name, const Place& place, std::string_view icon,
                     const Font& font, const Words& words) {
  Object& object = AddBox(parent, std::move(name), place);
  const float height = object.Size().y;
  const Vec2 side = SideOf(font.style.align);
  // Anchor and pivot lie on the side that the font aligns to, so that edge stays in place when the
  // row shrinks.
  Object& row = AddBox(object, "Row", On(side, 0, 0, 0, height).Pivot(side));
  row.Add<RowLayout>(font.style.size / 4).fitWidth = true;
  row.Add<ShrinkToParent>();
  Image& image = AddIcon(row, "Icon", Sized(height, height), icon);
  Label& label = AddText(row, "Text", Sized(0, height), font, words);
  // The label starts with no width and grows with its text, so it must not wrap, even in a font
  // such as kBody that asks for it.
  label.style.wrap = false;
  label.fitWidth = true;
  return {object, image, label};
}

}  // namespace kv::kit
