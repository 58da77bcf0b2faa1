#include "platform/effects/soft_pictures.h"

#include <cmath>

#include "platform/animation/clip.h"
#include "platform/render/bitmap.h"

namespace kv {
namespace {

// `opacity` runs from the centre at 0 to the rim at 1, which passes through the outermost pixels.
Sprite MakeRadialPicture(int side, const Keys& opacity) {
  const auto pixels = std::make_shared<Bitmap>(glm::ivec2(side));
  const float radius = static_cast<float>(side - 1) / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float distance = glm::length(Vec2(x, y) - radius) / radius;
      pixels->At(x, y) =
          WhitePixel(static_cast<unsigned>(std::lround(ValueAt(opacity, distance) * 255)));
    }
  }
  return MakePicture(pixels);
}

}  // namespace

const Sprite& SoftDot() {
  static const Sprite dot = MakeRadialPicture(64, {{0.1f, 1}, {1, 0}});
  return dot;
}

const Sprite& SoftHole() {
  static const Sprite hole = MakeRadialPicture(128, {{0.5f, 0}, {1, 1}});
  return hole;
}

}  // namespace kv
