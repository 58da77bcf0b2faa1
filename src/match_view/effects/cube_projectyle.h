// One segment of the aiming arc. It carries the picture, and moves and turns its parent.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class CubeProjectyle : public Component {
public:
  float percentCompleted = 0;

  // Flies as if the fraction `progress` of the flight were over.
  void Init(Vec3 start, Handle<Object> target, float progress);
  void Arrived();

  void OnUpdate() override;

private:
  static constexpr float arcHeight = 40;
  static constexpr float timeDuration = 3;

  Vec3 NextPosition(const Object& root) const;
  void TurnTowards(Object& root, Vec3 nextPos) const;

  Handle<Object> targetTransform;
  Vec3 targetPos{0};
  Vec3 startPos{0};
  float initTime = 0;
  bool initialized = false;
  float dist = 0;     // On x and y only.
  int firstPass = 0;  // Frames moved.
};

}  // namespace kv
