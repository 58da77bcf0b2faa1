/*
 * Keeps a list of the enabled colliders and tests a ray against the plane and then the rectangle
 * of each, returning the hits by distance.
 */
#include "platform/scene/collider.h"

#include "platform/scene/object.h"

namespace kv {
namespace {

std::vector<const Collider*> enabledColliders;

std::optional<RayHit> Intersect(const Ray& ray, const Collider& collider) {
  const Affine toWorld = collider.GetObject().LocalToWorld();
  const Vec3 normal = glm::cross(toWorld.linear[0], toWorld.linear[1]);
  const float facing = glm::dot(normal, ray.direction);
  // The ray runs along the plane, or an axis is scaled to zero: dividing would give no real
  // distance.
  if (std::abs(facing) < 1e-12f) return std::nullopt;

  // Either face can be hit, since the sign of `facing` cancels out; a negative result lies behind
  // the origin.
  const float distance = glm::dot(normal, toWorld.shift - ray.origin) / facing;
  const Vec3 point = ray.At(distance);
  const Rect box{collider.center - collider.size * 0.5f, collider.center + collider.size * 0.5f};
  if (distance < 0 || !box.Contains(Vec2(toWorld.Unapply(point)))) return std::nullopt;
  return RayHit{collider.GetObject(), point, distance};
}

}  // namespace

void Collider::OnEnable() {
  enabledColliders.push_back(this);
}

void Collider::OnDisable() {
  std::erase(enabledColliders, this);
}

std::vector<RayHit> RaycastColliders(const Ray& ray) {
  std::vector<RayHit> hits;
  for (const Collider* collider : enabledColliders) {
    if (const auto hit = Intersect(ray, *collider)) hits.push_back(*hit);
  }
  // Hits at equal distances stay in the order in which their colliders were enabled.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

}  // namespace kv
