// An arrow head on a canvas, which can be put under the pointer and turned along a drag.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class TargetAnimation : public Component {
public:
  void SetHeadPosition(Vec2 end);
  // Between two points of the screen.
  void SetHeadRotation(Vec2 ini, Vec2 end);
};

}  // namespace kv
