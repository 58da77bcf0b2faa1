// Shakes the match camera for a fraction of a second.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Camera;

class CameraShake : public Component {
public:
  Handle<Camera> c;
  float duration = 0.5f;
  float magnitude = 0.1f;

  // From 1, the gentlest, to 4. Any other level repeats the last one.
  void Shake(int rarity);

private:
  Routine ShakeRoutine();
};

}  // namespace kv
