#include "match_view/effects/target_animation.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace kv {

void TargetAnimation::SetHeadPosition(Vec2 /*end*/) {
  GetObject().SetPosition(GetObject().GetInParents<Canvas>()->PointerInWorld());
}

void TargetAnimation::SetHeadRotation(Vec2 ini, Vec2 end) {
  // At one depth, a direction on the screen is the same direction in the world.
  const Vec2 up = end - ini;
  GetObject().SetRotation(RotationZ(glm::degrees(std::atan2(-up.x, up.y))));
}

}  // namespace kv
