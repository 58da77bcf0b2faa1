#include "platform/base/math.h"

namespace kv {
namespace {

constexpr float kTinyLength = 1e-6f;

Quat About(Vec3 axis, float degrees) {
  return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace

Quat Slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotationZ(float degrees) {
  return About({0, 0, 1}, degrees);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < kTinyLength) return kNoRotation;
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  if (glm::length(x) < kTinyLength) {
    x = glm::cross(std::abs(z.y) < 0.5f ? Vec3(0, 1, 0) : Vec3(0, 0, 1), z);
  }
  x = glm::normalize(x);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace kv
