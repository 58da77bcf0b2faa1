// The screen's size, and the camera that maps the world onto it.
#pragma once

#include "platform/render/projection.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kv {

inline constexpr Vec2 kDesignSize{1280, 720};

// How far in front of the camera canvases and the match board lie.
inline constexpr float kStageDepth = 90;

// The size of one logical pixel at that depth, with 60 degrees of vertical view.
inline constexpr float kUnitsPerPixel = 2 * kStageDepth * 0.57735027f / kDesignSize.y;

class Screen {
public:
  // In logical pixels: at least the resolution, and wider or taller when the window's shape is.
  static Vec2 Size() { return pixels_ / PixelScale(); }
  static Vec2 PixelSize() { return pixels_; }
  // Real pixels for each logical one.
  static float PixelScale() {
    return std::min(pixels_.x / resolution_.x, pixels_.y / resolution_.y);
  }

  // The logical area that is always visible.
  static Vec2 Resolution() { return resolution_; }
  static void SetResolution(Vec2 resolution) { resolution_ = resolution; }
  static void SetPixelSize(Vec2 pixels) { pixels_ = glm::max(pixels, Vec2(1)); }

  // The window keeps the display from dimming while this is set.
  static inline bool keepAwake = false;

private:
  static inline Vec2 resolution_ = kDesignSize;
  static inline Vec2 pixels_ = kDesignSize;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// What a camera sees: it looks along +z. On a screen of another shape it sees more, never less.
struct View {
  Vec3 position{0};

  // `depth` is measured from the camera along z.
  Vec3 ScreenToWorld(Vec2 screen, float depth) const;
  Vec2 WorldToScreen(Vec3 world) const;
  Ray RayThrough(Vec2 screen) const;
  Projection Project(const Affine& localToWorld) const;
  // World units for each logical pixel at that depth.
  static float UnitsPerPixel(float depth);
};

class Camera : public Component {
public:
  // The view of the camera enabled last; without one, from the origin.
  static View Main();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kv
