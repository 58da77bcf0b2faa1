// A coloured trail that flies from a skill's source to its target, and then removes itself.
#pragma once

#include "platform/effects/particle_settings.h"
#include "platform/scene/component.h"

namespace kv {

class ThrowSkillParticle : public Component {
public:
  // It flies this far below the two positions that it is given.
  static constexpr float kDrop = 10;

  Gradient green;
  Gradient orange;
  Gradient blue;

  void Init(Vec3 from, Vec3 to, Color color);
  void SetColorGradient(Color color);
  void SetPosition(Vec3 position);

private:
  static constexpr float timeDuration = 0.3f;

  Routine LerpRoutine();

  bool lerp = true;
  Vec3 fromPos{0};
  Vec3 toPos{0};
};

}  // namespace kv
