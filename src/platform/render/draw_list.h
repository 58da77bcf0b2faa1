// One frame as textured triangles in drawing order, ready for a window or a screenshot.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/render/image_look.h"
#include "platform/render/texture.h"

namespace kv {

struct Paint {
  Texture texture;
  Color color;
  Blend blend = Blend::Normal;
};

// A rectangle of an object's plane, and the part of a texture (0..1, from its lower left) on it.
struct Patch {
  Rect area;
  Rect uv{{0, 0}, {1, 1}};

  Vec2 UvAt(Vec2 point) const { return uv.At((point - area.min) / area.Size()); }
  // What lies inside `window`; its area is empty if nothing does.
  Patch CutTo(const Rect& window) const {
    const Rect kept = area.Intersection(window);
    return kept.IsEmpty() ? Patch{kept} : Patch{kept, {UvAt(kept.min), UvAt(kept.max)}};
  }
};

class DrawList {
public:
  // In real pixels from the upper left, as renderers want it. The colour is premultiplied; light
  // that is added has an alpha of 0, so it shares a batch with what is laid over.
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint8_t red, green, blue, alpha;
  };

  // Consecutive triangles that one call can draw.
  struct Batch {
    Texture texture;
    bool multiply = false;
    Rect clip;  // Whole real pixels from the upper left.
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    bool solidColors = true;    // With an opaque texture, it needs no blending.
    bool coversScreen = false;  // With that too, nothing before it can be seen.
  };

  // Empties the list for a frame of `screenSize` logical pixels, each `pixelScale` real ones wide.
  void Begin(Vec2 screenSize, float pixelScale);

  // What is added from now on is cut to this rectangle, in logical pixels from the lower left.
  void SetClip(const std::optional<Rect>& clip);

  // Whether any of a rectangle of logical pixels would be seen.
  bool Shows(const Rect& bounds) const;

  void AddPatch(const Paint& paint, const Patch& patch, const Projection& projection);

  // Adds the part of a patch inside a convex outline of at most kMostCorners corners.
  void AddPolygon(const Paint& paint, const Patch& patch, std::span<const Vec2> outline,
                  const Projection& projection);

  Vec2 ScreenSize() const { return screenSize_; }
  float PixelScale() const { return pixelScale_; }
  glm::ivec2 PixelSize() const;
  std::span<const Batch> Batches() const { return batches_; }
  std::span<const Vertex> VerticesOf(const Batch& batch) const {
    return std::span(vertices_).subspan(batch.firstVertex, batch.vertexCount);
  }

  static constexpr std::size_t kMostCorners = 8;

private:
  void CutToClip();
  void AddFlatPatch(const Paint& paint, const Patch& patch, const Projection& projection);
  void AddUprightPatch(const Paint& paint, const Patch& patch, const Projection& projection);
  // The corners of a convex outline, for the triangles of a fan.
  void AddCorners(const Paint& paint, std::span<const Vertex> corners, const Rect& bounds);
  Batch& BatchFor(const Paint& paint);
  Vertex* Extend(std::size_t count);
  Vec2 ToPixels(Vec2 logical) const;
  bool CoversScreen(std::span<const Vertex> corners) const;

  Vec2 screenSize_{0};
  float pixelScale_ = 1;
  std::optional<Rect> clip_;
  Rect visible_;
  Rect pixelClip_;
  std::vector<Vertex> vertices_;  // The first vertexCount_ are this frame's.
  std::size_t vertexCount_ = 0;
  std::vector<Batch> batches_;
};

}  // namespace kv
