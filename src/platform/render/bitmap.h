// Pixels in memory, and the arithmetic on them that drawing without a graphics card needs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace kv {

// 0xAARRGGBB with the colours multiplied by alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

inline constexpr Pixel kOpaqueBlack = 0xFF000000;
inline constexpr Pixel kOpaqueWhite = 0xFFFFFFFF;

constexpr Pixel PackPixel(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}
constexpr unsigned AlphaOf(Pixel pixel) {
  return pixel >> 24;
}
constexpr unsigned RedOf(Pixel pixel) {
  return pixel >> 16 & 0xFF;
}
constexpr unsigned GreenOf(Pixel pixel) {
  return pixel >> 8 & 0xFF;
}
constexpr unsigned BlueOf(Pixel pixel) {
  return pixel & 0xFF;
}

// White at an alpha of 0..255.
constexpr Pixel WhitePixel(unsigned alpha) {
  return PackPixel(alpha, alpha, alpha, alpha);
}

// `weight` 256ths of the way from one pixel to another, two channels to a multiplication.
constexpr Pixel MixPixels(Pixel from, Pixel to, unsigned weight) {
  constexpr Pixel kEven = 0x00FF00FF;
  constexpr Pixel kHalves = 0x00800080;
  const auto mix = [weight](Pixel a, Pixel b) {
    return (a & kEven) * (256 - weight) + (b & kEven) * weight + kHalves;
  };
  return (mix(from, to) >> 8 & kEven) | (mix(from >> 8, to >> 8) & ~kEven);
}

struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(glm::ivec2 extent, Pixel fill = 0)
      : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  // Bilinear, at a place given in 256ths of a pixel from the centre of the first; edges repeat.
  Pixel Sample(int x, int y) const {
    x = std::clamp(x, 0, (size.x - 1) * 256);
    y = std::clamp(y, 0, (size.y - 1) * 256);
    const Pixel* upper = &At(x >> 8, y >> 8);
    const Pixel* lower = y & 255 ? upper + size.x : upper;
    const int right = x & 255 ? 1 : 0;
    return MixPixels(MixPixels(upper[0], upper[right], x & 255),
                     MixPixels(lower[0], lower[right], x & 255), y & 255);
  }

  // Copies `source` in with its first pixel at `corner`; it must fit.
  void Paste(const Bitmap& source, glm::ivec2 corner);

  Bitmap Cropped(glm::ivec2 corner, glm::ivec2 extent) const;
  // At a smaller size, each new pixel the average of the old ones under it. Made in `bands` of
  // rows side by side, by default as many as a picture of its size is worth; any number gives the
  // same pixels.
  Bitmap Reduced(glm::ivec2 extent, int bands = 0) const;
  Bitmap Greyed() const;
  bool IsOpaque() const;

  glm::ivec2 size{0};
  std::vector<Pixel> pixels;  // The top row comes first.
  unsigned revision = 0;      // Counts pastes, so that a copy on the graphics card can follow.
};

// A picture in white, kept as its alpha alone at a byte a pixel, a quarter of a bitmap: glyphs.
struct AlphaMap {
  // Rows, from the top, that pastes have changed.
  struct Rows {
    int first = 0;
    int count = 0;
  };

  AlphaMap() = default;
  explicit AlphaMap(glm::ivec2 extent)
      : size(extent),
        alpha(static_cast<std::size_t>(extent.x) * extent.y),
        rowRevisions(extent.y) {}

  // Copies the alpha of `source`, which must be white, in with its first pixel at `corner`; it
  // must fit.
  void Paste(const Bitmap& source, glm::ivec2 corner);

  // The rows changed since `since`, a revision of this map.
  Rows ChangedSince(unsigned since) const;
  // These rows as a bitmap.
  Bitmap Expanded(Rows rows) const;
  Bitmap Expanded() const { return Expanded({0, size.y}); }

  glm::ivec2 size{0};
  std::vector<std::uint8_t> alpha;     // The top row comes first.
  unsigned revision = 0;               // Counts pastes, as a bitmap's does.
  std::vector<unsigned> rowRevisions;  // The revision that last changed each row.
};

}  // namespace kv
