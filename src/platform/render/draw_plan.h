// Which pixels of a frame's batches need drawing at all: not those that a later opaque rectangle
// hides, nor those that look as they did in the frame before.
#pragma once

#include <span>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/draw_list.h"

namespace kv {

// Whole pixels from the upper left corner, the maximum excluded.
struct PixelRect {
  glm::ivec2 min{0};
  glm::ivec2 max{0};

  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  long long Area() const {
    return IsEmpty() ? 0 : static_cast<long long>(max.x - min.x) * (max.y - min.y);
  }
  PixelRect Intersection(const PixelRect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  PixelRect Union(const PixelRect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  bool operator==(const PixelRect&) const = default;
};

// The part of a texture, in the draw list's texture coordinates (0..1 from its upper left), at
// which a bilinear sample reads only opaque texels; empty when there is none. It is the largest
// rectangle of opaque texels, less half a texel all round.
Rect OpaqueCoreOf(const Bitmap& bitmap);
// The core of a texture that is opaque throughout, as plain colour is: its edges repeat beyond it.
inline constexpr Rect kWhollyOpaque{{-1, -1}, {2, 2}};

// The part of a texture, in the same coordinates, outside which a bilinear sample reads only
// texels that are wholly clear, and so leaves what lies under it as it was; empty when the whole
// texture is clear. It is the smallest rectangle of texels that are not, and a texel more all
// round.
Rect InkedReachOf(const Bitmap& bitmap);
// The reach of a texture that is inked throughout, as plain colour is.
inline constexpr Rect kInkedThroughout{{-1, -1}, {2, 2}};

// One call that draws a batch, cut to `scissor`. Cut to any rectangle that holds the scissor and
// lies within `reach` instead, it would leave the same frame, so long as all that it then touches
// is drawn in the same order: a batch's only piece in a part of the area reaches over all of that
// part within the batch's clip, since what it was cut from there is hidden by a later opaque batch
// or where its texture is clear.
struct DrawPiece {
  std::size_t batch = 0;
  PixelRect scissor;
  PixelRect reach;
};

// The calls that draw the batches from `first` on in the list's order, each cut to the parts of
// `area` that no later batch covers with opaque pixels. `cores[i]` is the opaque core of batch
// i's texture. A pixel that a piece leaves out is either outside `area` or ends up the colour of a
// later opaque rectangle whatever lies under it, so the frame comes out exactly as if every batch
// had been drawn whole; it is the same triangles that are drawn, only fewer of their pixels.
// `inks[i]`, when given, is the inked reach of batch i's texture: a batch of upright quads is cut
// also to where its quads can leave a mark, since a clear texel blended over a pixel leaves it be.
// `pixelsPerCall` is what one more call costs, in pixels drawn: a cut that saves fewer pixels than
// the calls it adds cost is not made, where calls cost more than filling a few pixels does.
std::vector<DrawPiece> PlanDrawing(const DrawList& list, std::size_t first,
                                   std::span<const Rect> cores, std::span<const PixelRect> area,
                                   std::span<const Rect> inks = {}, long long pixelsPerCall = 0);

// The same pieces in an order that leaves the same pixels, with alike ones side by side: a call
// that draws as the one before it did costs a driver in software a tenth of one that changes how
// it draws. `ways[i]` tells how batch i is drawn (its texture, blending and filter), and pieces
// drawn alike and cut alike need no change between them. A piece is moved only past pieces whose
// pixels it cannot touch, and is cut to its reach where others alike share it. The batches in
// `awaited`, in order, have pictures still being made: they go as late as the order allows, so that
// the others are drawn meanwhile.
std::vector<DrawPiece> GroupAlike(const DrawList& list, std::span<const DrawPiece> pieces,
                                  std::span<const std::size_t> ways,
                                  std::span<const std::size_t> awaited = {});

// Remembers the last frame drawn, to tell which pixels of the next one can differ from it.
class FrameDamage {
public:
  // The rectangles outside which `list` draws exactly what the last frame did; none when it draws
  // the same frame, and the whole frame when there is nothing to compare with. `revisions[i]` is
  // that of batch i's texture, whose pixels may have changed under the same texture.
  std::vector<PixelRect> Compare(const DrawList& list, std::span<const unsigned> revisions);

  // The next frame is then drawn whole.
  void Forget() { known_ = false; }

private:
  struct Drawn {
    DrawList::Batch batch;
    unsigned revision = 0;
    PixelRect bounds;
    std::uint64_t hash = 0;
  };

  bool SameBatch(const Drawn& drawn, const DrawList& list, std::size_t index,
                 unsigned revision) const;
  void Remember(const DrawList& list, std::span<const unsigned> revisions);

  bool known_ = false;
  glm::ivec2 size_{0};
  std::vector<Drawn> batches_;
  std::vector<DrawList::Vertex> vertices_;
};

// Where a batch's triangles can leave a mark, cut to its clip.
PixelRect BoundsOf(const DrawList& list, const DrawList::Batch& batch);

// Whether each triangle of a textured batch shows its texture at its own size, unturned, on whole
// pixels, so that every pixel's centre falls on a texel's centre, give or take kTexelSlack of a
// pixel. A bilinear filter that rounds the weights of texels to 1/256 then reads that texel alone,
// as a nearest one does.
bool FallsOnTexelCentres(const DrawList& list, const DrawList::Batch& batch);
// Far less than the half of 1/256 of a texel at which such a filter would weigh in a neighbour, for
// the rounding of the positions and texture coordinates given.
inline constexpr float kTexelSlack = 1.0f / 4096;

}  // namespace kv
