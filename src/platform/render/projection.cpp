/*
 * Measures and inverts the perspective that ToScreen applies; ToLocal does so by solving two
 * linear equations.
 */
#include "platform/render/projection.h"

namespace kv {

std::optional<Vec2> Projection::ToLocal(Vec2 screen) const {
  // Multiplying out the division by depth leaves x * a + y * b + o = 0, where (a, b) is the local
  // point; the last line solves it by Cramer's rule.
  const auto relative = [screen](Vec3 v) { return Vec2(v) - screen * v.z; };
  const Vec2 x = relative(xAxis);
  const Vec2 y = relative(yAxis);
  const Vec2 o = relative(origin);
  const float determinant = x.x * y.y - x.y * y.x;
  if (std::abs(determinant) < 1e-9f) return std::nullopt;
  return Vec2(o.y * y.x - o.x * y.y, o.x * x.y - o.y * x.x) / determinant;
}

Rect Projection::ScreenBounds(const Rect& local) const {
  Rect bounds{ToScreen(local.min), ToScreen(local.min)};
  for (const Vec2 corner : {local.At({1, 0}), local.At({0, 1}), local.max}) {
    const Vec2 point = ToScreen(corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

float Projection::Magnification() const {
  const Vec2 center = ToScreen({0, 0});
  return std::max(glm::distance(ToScreen({1, 0}), center), glm::distance(ToScreen({0, 1}), center));
}

}  // namespace kv
