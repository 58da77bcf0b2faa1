#include "platform/render/draw_list.h"

#include <array>
#include <cmath>

#include <glm/common.hpp>

#include "platform/render/projection.h"

namespace kv {
namespace {

// Renderers lose precision on corners this far out, which only a broken transform makes.
constexpr float kFarthestCorner = 1e6f;

// Triangles are textured without perspective, so a patch that leans away is drawn as a grid.
constexpr float kMostDepthChange = 0.02f;
constexpr int kGridCells = 6;

// Rounds half away from zero, as lround does, without a call into the library: a frame rounds
// five channels for each of thousands of shapes. The value is a float, held in a double, where
// adding the half is exact, so that the cast cuts off exactly what rounding would.
std::uint8_t ToByte(float channel) {
  const double scaled = static_cast<double>(Clamp01(channel) * 255);
  return static_cast<std::uint8_t>(scaled + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

DrawList::Vertex ColoredVertex(const Paint& paint) {
  const float alpha = Clamp01(paint.color.a);
  return {.red = ToByte(Clamp01(paint.color.r) * alpha),
          .green = ToByte(Clamp01(paint.color.g) * alpha),
          .blue = ToByte(Clamp01(paint.color.b) * alpha),
          .alpha = ToByte(paint.blend == Blend::Add ? 0 : alpha)};
}

float DepthAt(Vec2 local, const Projection& projection) {
  return projection.origin.z + projection.xAxis.z * local.x + projection.yAxis.z * local.y;
}

bool LeansAway(const Rect& area, const Projection& projection) {
  const Vec2 change = glm::abs(Vec2(projection.xAxis.z, projection.yAxis.z) * area.Size());
  return change.x + change.y > kMostDepthChange * DepthAt(area.Center(), projection);
}

// Turned neither in the plane of the screen nor out of it, so that a point's column on the screen
// depends on its x alone, its row on its y alone, and its depth on neither.
bool IsUpright(const Projection& projection) {
  return projection.xAxis.y == 0 && projection.xAxis.z == 0 && projection.yAxis.x == 0 &&
         projection.yAxis.z == 0;
}

// False for NaN too.
bool IsWithinReach(Vec2 point) {
  return std::abs(point.x) < kFarthestCorner && std::abs(point.y) < kFarthestCorner;
}

}  // namespace

void DrawList::Begin(Vec2 screenSize, float pixelScale) {
  screenSize_ = screenSize;
  pixelScale_ = pixelScale;
  vertexCount_ = 0;
  batches_.clear();
  clip_.reset();
  CutToClip();
}

// Most of what is drawn shares its clip with what was drawn before it.
void DrawList::SetClip(const std::optional<Rect>& clip) {
  if (clip == clip_) return;
  clip_ = clip;
  CutToClip();
}

void DrawList::CutToClip() {
  const Rect screen{{0, 0}, screenSize_};
  visible_ = clip_ ? screen.Intersection(*clip_) : screen;
  pixelClip_ = {glm::round(ToPixels(visible_.At({0, 1}))),
                glm::round(ToPixels(visible_.At({1, 0})))};
}

bool DrawList::Shows(const Rect& bounds) const {
  return !pixelClip_.IsEmpty() && !visible_.Intersection(bounds).IsEmpty();
}

glm::ivec2 DrawList::PixelSize() const {
  return glm::round(screenSize_ * pixelScale_);
}

void DrawList::AddPatch(const Paint& paint, const Patch& patch, const Projection& projection) {
  if (patch.area.IsEmpty()) return;
  if (!LeansAway(patch.area, projection)) return AddFlatPatch(paint, patch, projection);
  const auto node = [&](int x, int y) { return patch.area.At(Vec2(x, y) / float{kGridCells}); };
  for (int y = 0; y < kGridCells; ++y) {
    for (int x = 0; x < kGridCells; ++x) {
      AddFlatPatch(paint, patch.CutTo({node(x, y), node(x + 1, y + 1)}), projection);
    }
  }
}

void DrawList::AddFlatPatch(const Paint& paint, const Patch& patch, const Projection& projection) {
  if (IsUpright(projection)) return AddUprightPatch(paint, patch, projection);
  const auto& [min, max] = patch.area;
  AddPolygon(paint, patch, std::array{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)},
             projection);
}

// Most of what is drawn is such a patch, a letter or a piece of a picture, and this is how
// AddPolygon would draw it: its corners share two columns and two rows of the screen, and two
// columns and two rows of the texture, so that two of them give all four. Only the sign of a
// zero may come out otherwise.
void DrawList::AddUprightPatch(const Paint& paint, const Patch& patch,
                               const Projection& projection) {
  if (ToByte(paint.color.a) == 0 || patch.area.IsEmpty()) return;
  if (projection.origin.z < Projection::kNearestDepth) return;
  const Vec2 low = projection.ToScreen(patch.area.min);
  const Vec2 high = projection.ToScreen(patch.area.max);
  if (!IsWithinReach(low) || !IsWithinReach(high)) return;
  const Vec2 lowUv = patch.UvAt(patch.area.min);
  const Vec2 highUv = patch.UvAt(patch.area.max);
  const Vertex colored = ColoredVertex(paint);
  const auto corner = [&](bool right, bool top) {
    Vertex vertex = colored;
    vertex.position = ToPixels({right ? high.x : low.x, top ? high.y : low.y});
    vertex.uv = {Clamp01(right ? highUv.x : lowUv.x), 1 - Clamp01(top ? highUv.y : lowUv.y)};
    return vertex;
  };
  const std::array corners{corner(false, false), corner(true, false), corner(true, true),
                           corner(false, true)};
  AddCorners(paint, corners, {glm::min(low, high), glm::max(low, high)});
}

void DrawList::AddPolygon(const Paint& paint, const Patch& patch, std::span<const Vec2> outline,
                          const Projection& projection) {
  if (ToByte(paint.color.a) == 0 || patch.area.IsEmpty() || outline.size() < 3) return;
  const Vertex colored = ColoredVertex(paint);
  std::array<Vertex, kMostCorners> corners;
  Rect bounds{Vec2(kFarthestCorner), Vec2(-kFarthestCorner)};
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 point = projection.ToScreen(outline[i]);
    if (DepthAt(outline[i], projection) < Projection::kNearestDepth) return;
    if (!IsWithinReach(point)) return;
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    const Vec2 uv = patch.UvAt(outline[i]);
    corners.at(i) = colored;
    corners[i].position = ToPixels(point);
    corners[i].uv = {Clamp01(uv.x), 1 - Clamp01(uv.y)};
  }
  AddCorners(paint, std::span(corners).first(outline.size()), bounds);
}

void DrawList::AddCorners(const Paint& paint, std::span<const Vertex> corners, const Rect& bounds) {
  if (!Shows(bounds)) return;

  Batch& batch = BatchFor(paint);
  Vertex* fan = Extend(3 * (corners.size() - 2));
  for (std::size_t i = 2; i < corners.size(); ++i) {
    *fan++ = corners[0];
    *fan++ = corners[i - 1];
    *fan++ = corners[i];
  }
  batch.vertexCount = vertexCount_ - batch.firstVertex;
  batch.solidColors &= corners[0].alpha == 255 && !batch.multiply;
  batch.coversScreen |= CoversScreen(corners);
}

DrawList::Batch& DrawList::BatchFor(const Paint& paint) {
  const bool multiply = paint.blend == Blend::Multiply;
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    if (last.texture == paint.texture && last.multiply == multiply && last.clip == pixelClip_) {
      return last;
    }
  }
  return batches_.emplace_back(Batch{paint.texture, multiply, pixelClip_, vertexCount_});
}

// The room is kept from frame to frame and written in place: a frame adds thousands of shapes,
// and a vector that grows by each, or inserts them, copies them a slower way.
DrawList::Vertex* DrawList::Extend(std::size_t count) {
  if (vertexCount_ + count > vertices_.size()) {
    vertices_.resize(std::max(2 * vertices_.size(), vertexCount_ + count));
  }
  Vertex* added = &vertices_[vertexCount_];
  vertexCount_ += count;
  return added;
}

Vec2 DrawList::ToPixels(Vec2 logical) const {
  return Vec2(logical.x, screenSize_.y - logical.y) * pixelScale_;
}

// A convex shape with a corner at or beyond each corner of the screen holds all of it.
bool DrawList::CoversScreen(std::span<const Vertex> corners) const {
  constexpr float kSlack = 0.25f;
  if (visible_ != Rect{{0, 0}, screenSize_}) return false;
  const Vec2 half = pixelClip_.Size() / 2.0f;
  unsigned reached = 0;
  for (const Vertex& corner : corners) {
    const Vec2 offset = corner.position - half;
    if (std::abs(offset.x) + kSlack < half.x || std::abs(offset.y) + kSlack < half.y) return false;
    reached |= 1u << ((offset.x > 0 ? 1 : 0) + (offset.y > 0 ? 2 : 0));
  }
  return reached == 0b1111;
}

}  // namespace kv
