/*
 * Drives a panel's scale and opacity frame by frame. OnCreate has to run before OnEnable, since it
 * stores the size and the group that the other methods use. OnEnable starts from nothing and runs
 * Open, which calls Approach twice; OnDisable restores full size and opacity from whatever stage
 * was reached.
 */
#include "core/overlays/popup_animation_script.h"

#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace kv {
namespace {

constexpr float kOvershoot = 1.1f;
constexpr float kGrownTolerance = 0.01f;
// Compared with a squared distance, so the real gap is about 0.003; for kGrownTolerance it is 0.1.
constexpr float kSettledTolerance = 0.00001f;

}  // namespace

void PopupAnimationScript::OnCreate() {
  originalScale = GetObject().localScale;
  targetScale = originalScale * Vec3(kOvershoot, kOvershoot, 1);
  cg = GetObject().Get<Group>();
  hasCanvasGroup = static_cast<bool>(cg);
}

void PopupAnimationScript::OnEnable() {
  GetObject().SetScale(0);
  SetOpacity(0);
  StartRoutine(Open());
}

void PopupAnimationScript::OnDisable() {
  GetObject().localScale = originalScale;
  SetOpacity(1);
}

Routine PopupAnimationScript::Open() {
  co_await Approach(targetScale, kGrownTolerance);
  SetOpacity(1);
  co_await Approach(originalScale, kSettledTolerance);
  GetObject().localScale = originalScale;
}

Routine PopupAnimationScript::Approach(Vec3 scale, float squaredTolerance) {
  Object& panel = GetObject();
  while (SquaredDistance(panel.localScale, scale) >= squaredTolerance) {
    const float step = Time::Delta() * speed;
    // Each frame covers a share of what is left: at speed 11 and 0.02 s, 22 percent. The steps
    // shrink and stop just short, which is why Open sets the exact size afterwards.
    panel.localScale = Lerp(panel.localScale, scale, step);
    if (hasCanvasGroup) cg->opacity = Lerp(cg->opacity, 1.0f, step);
    co_await EndOfFrame();
  }
}

void PopupAnimationScript::SetOpacity(float opacity) {
  if (hasCanvasGroup) cg->opacity = opacity;
}

}  // namespace kv
