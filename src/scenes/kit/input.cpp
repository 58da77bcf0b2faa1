/*
 * Assembles a text field from a background picture, a clipped area and, inside that, the
 * placeholder, the typed text and the caret, then links them to an InputField on the background's
 * object.
 */
#include "scenes/kit/input.h"

#include "platform/ui/canvas.h"
#include "scenes/kit/pictures.h"

namespace kv::kit {

InputField& AddInput(Parent parent, std::string name, const Place& place, const Words& placeholder,
                     int characterLimit) {
  constexpr Font kTyped = Font{{.size = 22}, kInk}.Left();
  constexpr float kLineHeight = 28;
  Object& object = AddImage(parent, std::move(name), place, "Kit/Input").GetObject();
  Object& area = AddBox(object, "Area", Stretch(kMargin, 6, kMargin, 3));
  area.Add<Clipper>();

  auto& field = object.Add<InputField>();
  field.characterLimit = characterLimit;
  field.placeholder =
      AddText(area, "Placeholder", Stretch(), kTyped.Tinted(kSlate), placeholder).GetObject();
  field.label = AddText(area, "Text", Left(0, 0, 0, kLineHeight).Pivot(anchor::kLeft), kTyped);
  // The label starts with no width and grows to the right from its left pivot; the Clipper on the
  // area cuts off what goes past.
  field.label->fitWidth = true;
  const Place caret = Left(0, 0, 2, kLineHeight).Pivot(anchor::kLeft);
  field.caret = Hidden(AddSolid(area, "Caret", caret, kBlue)).GetObject();
  return field;
}

}  // namespace kv::kit
