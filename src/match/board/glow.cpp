/*
 * Blends a picture between two colours along a sine wave, and switches outline objects on with a
 * given gradient.
 */
#include "match/board/glow.h"

#include <cmath>
#include <numbers>

#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/scene/visual.h"

namespace kv {

void Glow::OnCreate() {
  picture_ = GetObject().Get<Graphic>();
}

// By the game's clock, so that all outlines pulse together.
void Glow::OnLateUpdate() {
  constexpr float kPulseSeconds = 1.2f;
  const float wave = std::sin(Time::Now() * 2 * std::numbers::pi_v<float> / kPulseSeconds);
  // The sine runs from -1 to 1, and this brings it to the 0 to 1 that blending needs.
  picture_->color = Lerp(gradient.from, gradient.to, (wave + 1) / 2);
}

void SwitchGlow(Object& outline, bool active, const GlowGradient& gradient) {
  if (active) outline.Get<Glow>()->gradient = gradient;
  outline.SetActive(active);
}

}  // namespace kv
