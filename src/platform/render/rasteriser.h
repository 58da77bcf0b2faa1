// Draws a frame in memory, by the same rules as a graphics card: pixel centres, bilinear filtering.
#pragma once

#include <span>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/draw_plan.h"
#include "platform/render/texture_cache.h"

namespace kv {

class DrawList;

class Rasteriser {
public:
  // The frame over black, at the list's real size.
  Bitmap Draw(const DrawList& list);
  // Draws over `frame` what the pieces call for, each batch cut to its piece's scissor.
  void Draw(Bitmap& frame, const DrawList& list, std::span<const DrawPiece> pieces);
  // Of each batch's texture, for planning which pieces to draw.
  std::vector<Rect> OpaqueCores(const DrawList& list);
  std::vector<Rect> InkedReaches(const DrawList& list);

private:
  struct Loaded {
    std::shared_ptr<const Bitmap> pixels;
    unsigned revision = 0;
    Rect core;
    Rect ink;
    std::size_t Bytes() const { return pixels ? pixels->pixels.size() * sizeof(Pixel) : 0; }
  };

  void DrawBatch(Bitmap& frame, const DrawList& list, const DrawList::Batch& batch,
                 const Rect& clip);
  // None for plain colour.
  const Loaded* Load(const Texture& texture);

  TextureCache<Loaded> textures_;
};

}  // namespace kv
