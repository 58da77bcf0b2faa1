/*
 * Moves its object in a straight line between two points in 0.3 seconds, then stops the particles,
 * gives them 1.5 seconds to fade and destroys the object.
 */
#include "match_view/effects/throw_skill_particle.h"

#include "platform/base/time.h"
#include "platform/effects/particle_system.h"
#include "platform/scene/object.h"

namespace kv {

namespace {

constexpr Color kPureRed{1, 0, 0, 1};
constexpr Color kPureGreen{0, 1, 0, 1};
constexpr float kFadeSeconds = 1.5f;

}  // namespace

void ThrowSkillParticle::Init(Vec3 from, Vec3 to, Color color) {
  fromPos = from - Vec3(0, kDrop, 0);
  toPos = to - Vec3(0, kDrop, 0);
  lerp = true;
  SetColorGradient(color);
  StartRoutine(LerpRoutine());
}

void ThrowSkillParticle::SetColorGradient(Color color) {
  Gradient& gradient = GetObject().GetInChildren<ParticleSystem>()->colorOverLife;
  // Blue is the fallback. Only exact pure green or pure red picks another gradient, and red gives
  // the orange one.
  gradient = blue;
  if (color == kPureGreen) gradient = green;
  if (color == kPureRed) gradient = orange;
}

void ThrowSkillParticle::SetPosition(Vec3 position) {
  GetObject().SetPosition(position);
}

Routine ThrowSkillParticle::LerpRoutine() {
  // When both ends are the same, the flight is skipped and the fade begins at once.
  lerp = !NearlyEqual(fromPos, toPos);
  const float start = Time::Now();
  while (lerp && Time::Now() < start + timeDuration) {
    SetPosition(Lerp(fromPos, toPos, (Time::Now() - start) / timeDuration));
    co_await EndOfFrame();
  }
  lerp = false;
  GetObject().GetInChildren<ParticleSystem>()->Stop();
  co_await Seconds(kFadeSeconds);
  GetObject().Destroy();
}

}  // namespace kv
