// Carries points of one object's plane, in perspective, to the screen and back.
#pragma once

#include <optional>

#include "platform/base/math.h"

namespace kv {

// Each member holds (screen x * depth, screen y * depth, depth), in logical pixels from the lower
// left corner of the screen.
struct Projection {
  Vec3 xAxis{1, 0, 0};
  Vec3 yAxis{0, 1, 0};
  Vec3 origin{0, 0, 1};

  Vec2 ToScreen(Vec2 local) const {
    const Vec3 point = origin + xAxis * local.x + yAxis * local.y;
    return Vec2(point) / std::max(point.z, kNearestDepth);
  }

  // Nothing when the plane is seen edge-on or is scaled to nothing.
  std::optional<Vec2> ToLocal(Vec2 screen) const;

  // The smallest upright rectangle on the screen that holds `local`.
  Rect ScreenBounds(const Rect& local) const;

  // Logical pixels for one local unit, along the more stretched axis.
  float Magnification() const;

  static constexpr float kNearestDepth = 0.01f;
};

}  // namespace kv
