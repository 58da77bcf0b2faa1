/*
 * Keeps a value between two ends and sets the fill's right anchor from it before the children are
 * laid out.
 */
#include "platform/ui/slider.h"

#include "platform/scene/object.h"

namespace kv {

void Slider::SetValue(float value) {
  value_ = value > minValue ? std::min(value, maxValue) : minValue;
}

void Slider::LayOutBeforeChildren() {
  if (!fill) return;
  fill->SetAnchors(fill->AnchorMin(), {Fraction(), fill->AnchorMax().y});
  fill->localScale.y = Fraction() > 0 ? 1 : 0;
}

}  // namespace kv
