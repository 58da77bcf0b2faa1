// Flat boxes in the world that rays can hit.
#pragma once

#include <vector>

#include "platform/scene/camera.h"

namespace kv {

// A rectangle in its object's plane, in local units.
class Collider : public Component {
public:
  explicit Collider(Vec2 size, Vec2 center = {0, 0}) : size(size), center(center) {}

  Vec2 size;
  Vec2 center;

  void OnEnable() override;
  void OnDisable() override;
};

struct RayHit {
  Handle<Object> object;
  Vec3 point;
  float distance;
};

// Every enabled collider along the ray, nearest first.
std::vector<RayHit> RaycastColliders(const Ray& ray);

}  // namespace kv
