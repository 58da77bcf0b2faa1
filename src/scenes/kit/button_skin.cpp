/*
 * Turns the state of a `Button` into movement and colour. Each late update moves a depth between 0
 * and 1 towards the pressed or the released end, and a subclass draws every change, either by
 * scaling its object or by sinking a face. The grey look is separate: it is settled during layout,
 * from `interactable`. The effects expect a `Button` on their own object.
 */
#include "scenes/kit/button_skin.h"

#include "platform/base/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/pictures.h"

namespace kv::kit {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.14f;
constexpr float kSinkDistance = 5;
constexpr float kSquashedScale = 0.94f;
constexpr float kDisabledOpacity = 0.8f;

}  // namespace

void PressEffect::OnLateUpdate() {
  const bool pressed = GetObject().Get<Button>()->IsPressed();
  // The sign of the divisor sets the direction: a full press takes 0.06 s and a release 0.14 s. A
  // frame of 0.03 s under the finger adds half the depth.
  MoveTo(Clamp01(depth_ + Time::Delta() / (pressed ? kSinkSeconds : -kRiseSeconds)));
}

// `depth_` already holds the new depth when `Show` runs, which is why the old one is passed along.
// An unchanged depth draws nothing.
void PressEffect::MoveTo(float depth) {
  if (depth != depth_) Show(depth, std::exchange(depth_, depth));
}

// Divides out the old factor before applying the new one, so a scale set by other code survives.
// From rest to fully pressed multiplies by 0.94, and the way back by 1 / 0.94.
void PressSquash::Show(float depth, float previousDepth) {
  GetObject().localScale *=
      Lerp(1.0f, kSquashedScale, depth) / Lerp(1.0f, kSquashedScale, previousDepth);
}

void ButtonSkin::Show(float depth, float /*previousDepth*/) {
  face->GetObject().anchoredPosition.y = -depth * kSinkDistance * face->borderScale;
}

void ButtonSkin::LayOutBeforeChildren() {
  const bool disabled = greysOut && !GetObject().Get<Button>()->interactable;
  content->opacity = disabled ? kDisabledOpacity : 1;
  const Tone wanted = disabled ? Tone::Grey : tone;
  // Empty before the first layout, so the pictures are set at least once; after that they are
  // looked up again only when the tone changes.
  if (std::exchange(shownTone_, wanted) == wanted) return;
  face->sprite = TonedPicture("Button", wanted, "Face");
  lip->sprite = TonedPicture("Button", wanted, "Lip");
}

}  // namespace kv::kit
