// A small frame for tests to draw in and to read pixels from.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/projection.h"
#include "platform/render/rasteriser.h"

namespace kv {

inline constexpr Pixel kRedPixel = 0xFFFF0000;
inline constexpr Pixel kBluePixel = 0xFF0000FF;

class CanvasFixture : public testing::Test {
protected:
  static constexpr int kSide = 100;

  CanvasFixture() { Clear(); }

  void Clear(float pixelScale = 1) { list.Begin({kSide, kSide}, pixelScale); }
  Bitmap Frame() const { return Rasteriser().Draw(list); }
  // From the lower left, as the game counts.
  Pixel PixelAt(int x, int y) const { return Frame().At(x, kSide - 1 - y); }

  // The smallest rectangle that holds every pixel of the colour, in real pixels from the lower
  // left.
  Rect BoundsOf(Pixel color) const {
    const Bitmap frame = Frame();
    Rect bounds{frame.size, {0, 0}};
    for (int y = 0; y < frame.size.y; ++y) {
      for (int x = 0; x < frame.size.x; ++x) {
        if (frame.At(x, frame.size.y - 1 - y) != color) continue;
        bounds = {glm::min(bounds.min, Vec2(x, y)), glm::max(bounds.max, Vec2(x + 1, y + 1))};
      }
    }
    return bounds;
  }

  const Rect screen{{0, 0}, {kSide, kSide}};
  DrawList list;
};

}  // namespace kv
