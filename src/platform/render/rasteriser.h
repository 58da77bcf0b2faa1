// Draws a frame in memory, by the same rules as a graphics card: pixel centres, bilinear filtering.
#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/texture_cache.h"

namespace kv {

class DrawList;

class Rasteriser {
public:
  // The frame over black, at the list's real size.
  Bitmap Draw(const DrawList& list);

private:
  struct Loaded {
    std::shared_ptr<const Bitmap> pixels;
    unsigned revision = 0;
    std::size_t Bytes() const { return pixels ? pixels->pixels.size() * sizeof(Pixel) : 0; }
  };

  const Bitmap* PixelsFor(const Texture& texture);

  TextureCache<Loaded> textures_;
};

}  // namespace kv
