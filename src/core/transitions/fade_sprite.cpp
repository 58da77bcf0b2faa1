/*
 * Moves an image's alpha between minAlpha and maxAlpha, a little each frame. FadeIn and FadeOut
 * share FadeTo and, when continuous, start each other. OnStart has to find the image before either
 * can run.
 */
#include "core/transitions/fade_sprite.h"

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace kv {

void FadeSprite::OnStart() {
  sprite_ = GetObject().Get<Image>();
  if (!sprite_) {
    LogError("FadeSprite: No SpriteRenderer found!");
    return;
  }
  sprite_->color.a = m_startsVisible ? maxAlpha : minAlpha;
  if (m_fadeOnAwake) StartRoutine(m_startsVisible ? FadeOut() : FadeIn());
}

bool FadeSprite::isVisible() const {
  // Exact comparison works because FadeTo ends by storing the goal itself.
  return sprite_ && sprite_->color.a == maxAlpha;
}

bool FadeSprite::isHidden() const {
  return sprite_ && sprite_->color.a == minAlpha;
}

Routine FadeSprite::FadeIn() {
  sprite_->GetObject().SetActive(true);
  co_await FadeTo(maxAlpha, 1);
  if (continuous) StartRoutine(FadeOut());
}

Routine FadeSprite::FadeOut() {
  co_await FadeTo(minAlpha, -1);
  if (continuous) StartRoutine(FadeIn());
}

Routine FadeSprite::FadeTo(float goal, float direction) {
  Color color = sprite_->color;
  // The direction's sign lets one test serve both ways: fading from 0.3 to 0 gives (0 - 0.3) * -1
  // = 0.3, so it goes on. An overshoot ends the loop and is replaced by the goal before the next
  // frame.
  while ((goal - color.a) * direction > 0) {
    co_await NextFrame();
    color.a += direction * fadeSpeed * Time::Delta();
    sprite_->color = color;
  }
  color.a = goal;
  sprite_->color = color;
}

}  // namespace kv
