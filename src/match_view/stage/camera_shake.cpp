#include "match_view/stage/camera_shake.h"

#include <array>

#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"

namespace kv {

namespace {

struct Level {
  float duration;
  float magnitude;
};

constexpr std::array<Level, 4> kLevels{{{0.3f, 0.2f}, {0.5f, 0.4f}, {0.5f, 1}, {0.6f, 2}}};
constexpr float kCalmSeconds = 0.15f;

// Full strength for three quarters of a shake, and then down to nothing.
float Damper(float progress) {
  return 1 - Clamp01(4 * progress - 3);
}

}  // namespace

void CameraShake::Shake(int rarity) {
  if (rarity >= 1 && rarity <= std::ssize(kLevels)) {
    duration = kLevels.at(rarity - 1).duration;
    magnitude = kLevels.at(rarity - 1).magnitude;
  }
  StartRoutine(ShakeRoutine());
}

Routine CameraShake::ShakeRoutine() {
  co_await Seconds(kCalmSeconds);
  // Only the depth is remembered: another shake may be moving the camera just now.
  const float restZ = c->GetObject().LocalPosition().z;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    const float reach = magnitude * Damper(elapsed / duration);
    const float x = (2 * Random::Value() - 1) * reach;
    const float y = (2 * Random::Value() - 1) * reach;
    c->GetObject().SetLocalPosition({x, y, restZ});
    co_await NextFrame();
  }
  c->GetObject().SetLocalPosition({0, 0, restZ});
}

}  // namespace kv
