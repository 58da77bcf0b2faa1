#include "platform/render/bitmap.h"

namespace kv {

void Bitmap::Paste(const Bitmap& source, glm::ivec2 corner) {
  for (int y = 0; y < source.size.y; ++y) {
    std::copy_n(&source.At(0, y), source.size.x, &At(corner.x, corner.y + y));
  }
  ++revision;
}

Bitmap Bitmap::Cropped(glm::ivec2 corner, glm::ivec2 extent) const {
  Bitmap part(extent);
  for (int y = 0; y < extent.y; ++y) {
    std::copy_n(&At(corner.x, corner.y + y), extent.x, &part.At(0, y));
  }
  return part;
}

Bitmap Bitmap::Halved() const {
  Bitmap half((size + 1) / 2);
  // Sampling, rather than averaging pairs, keeps a picture of odd size from shifting.
  const auto centre = [](std::int64_t index, int from, int to) {
    return static_cast<int>((2 * index + 1) * from * 128 / to) - 128;
  };
  for (int y = 0; y < half.size.y; ++y) {
    const int sourceY = centre(y, size.y, half.size.y);
    for (int x = 0; x < half.size.x; ++x) {
      half.At(x, y) = Sample(centre(x, size.x, half.size.x), sourceY);
    }
  }
  return half;
}

Bitmap Bitmap::Greyed() const {
  Bitmap grey = *this;
  for (Pixel& pixel : grey.pixels) {
    const unsigned luma = (77 * RedOf(pixel) + 150 * GreenOf(pixel) + 29 * BlueOf(pixel)) >> 8;
    pixel = PackPixel(luma, luma, luma, AlphaOf(pixel));
  }
  return grey;
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel >= kOpaqueBlack; });
}

}  // namespace kv
