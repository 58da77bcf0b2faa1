// Vectors, rectangles and interpolation. In the world and on the screen, x runs right and y up.
#pragma once

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float value) { return {value, value, value, value}; }
  bool operator==(const Insets&) const = default;
};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // The point at a fraction of the width and of the height, from the lower left corner.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  Rect Inset(const Insets& by) const {
    return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)};
  }
  bool operator==(const Rect&) const = default;
};

// NaN counts as 0, so a fraction of nothing is an empty bar.
constexpr float Clamp01(float value) {
  return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

// Interpolates numbers, vectors or colours; `t` is clamped to 0..1.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
  t = Clamp01(t);
  return t == 1 ? to : from + (to - from) * t;
}

inline float SquaredDistance(Vec3 a, Vec3 b) {
  return glm::dot(a - b, a - b);
}

// Equal but for rounding, which is how a point that eases towards another arrives at it.
inline bool NearlyEqual(Vec3 a, Vec3 b) {
  return SquaredDistance(a, b) < 1e-10f;
}

// `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

// A turn in the plane of the screen, anticlockwise.
Quat RotationZ(float degrees);

// Turns +z onto `forward` and +y as near to `up` as that allows.
Quat LookRotation(Vec3 forward, Vec3 up);

}  // namespace kv
