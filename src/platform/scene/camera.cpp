/*
 * Converts between logical screen pixels and world positions, using one scale per depth in both
 * directions, and takes the main view from whichever enabled camera was enabled last.
 */
#include "platform/scene/camera.h"

#include "platform/scene/object.h"

namespace kv {
namespace {

std::vector<const Camera*> enabledCameras;

}  // namespace

// At depth 45 and the design resolution, a pixel covers half of kUnitsPerPixel.
float View::UnitsPerPixel(float depth) {
  return kUnitsPerPixel * (depth / kStageDepth) * (kDesignSize.y / Screen::Resolution().y);
}

Vec3 View::ScreenToWorld(Vec2 screen, float depth) const {
  return position + Vec3((screen - Screen::Size() * 0.5f) * UnitsPerPixel(depth), depth);
}

Vec2 View::WorldToScreen(Vec3 world) const {
  return Project({.shift = world}).ToScreen({0, 0});
}

Ray View::RayThrough(Vec2 screen) const {
  return {position, glm::normalize(ScreenToWorld(screen, 1) - position)};
}

Projection View::Project(const Affine& localToWorld) const {
  const Vec2 center = Screen::Size() * 0.5f;
  const float focalLength = 1 / UnitsPerPixel(1);
  // The centre is multiplied by z so that it becomes a plain offset again once x and y are divided
  // by z.
  const auto project = [&](Vec3 v) { return Vec3(Vec2(v) * focalLength + center * v.z, v.z); };
  return {project(localToWorld.linear[0]), project(localToWorld.linear[1]),
          project(localToWorld.shift - position)};
}

View Camera::Main() {
  return enabledCameras.empty() ? View{} : View{enabledCameras.back()->GetObject().Position()};
}

void Camera::OnEnable() {
  enabledCameras.push_back(this);
}

void Camera::OnDisable() {
  std::erase(enabledCameras, this);
}

}  // namespace kv
