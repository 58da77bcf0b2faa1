#include "platform/ui/label.h"

#include "platform/scene/object.h"

namespace kv {

const TextLayout& Label::LayoutFor(Vec2 size) const {
  // Rounded, as a rectangle's size differs in its last digits with the way it is worked out.
  const Vec2 box = glm::round(Vec2(fitWidth ? 0 : size.x, fitHeight ? 0 : size.y));
  if (cached_.box != box || cached_.text != text || cached_.style != style) {
    cached_ = {text, style, box, TextLayout(text, style, box)};
  }
  return cached_.layout;
}

bool Label::IsCutOff() const {
  return LayoutFor(GetObject().Size()).IsCutOff();
}

void Label::LayOutAfterChildren() {
  if (!fitWidth && !fitHeight) return;
  const Vec2 size = GetObject().Size();
  const Vec2 needed = LayoutFor(size).Size();
  GetObject().SetSize({fitWidth ? needed.x : size.x, fitHeight ? needed.y : size.y});
}

void Label::Draw(DrawList& list, const Appearance& appearance) const {
  if (text.empty()) return;
  LayoutFor(appearance.rect.Size())
      .Draw(list, appearance.rect, appearance.projection, color, appearance.opacity);
}

}  // namespace kv
