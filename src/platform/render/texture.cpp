#include "platform/render/texture.h"

#include <cmath>

#include <glm/common.hpp>

#include "platform/render/bitmap.h"

namespace kv {
namespace {

// The sizes go in steps, so that a picture that grows or shrinks is made at few of them. Finer
// steps would keep less on the graphics card, and make more copies while it moves.
constexpr float kStepsPerDoubling = 2;
// The smallest that a picture is made, in steps down from its logical size, so that one that grows
// from nothing is not made at every step on its way.
constexpr float kMostStepsDown = 3 * kStepsPerDoubling;
// A picture that would shrink by less than this is kept as it is.
constexpr float kLeastShrinking = 1.1f;
// Magnifications that rounding put a hair past a step, such as 1.0000001, stay on it.
constexpr float kSlack = 0.01f;

}  // namespace

Texture Texture::For(const Sprite& picture, float magnification, bool grey) {
  Texture texture{.picture = picture, .grey = grey};
  if (!(magnification > 0)) return texture;
  const float step =
      std::max(-kMostStepsDown, std::ceil(std::log2(magnification) * kStepsPerDoubling - kSlack));
  const Vec2 wanted =
      glm::max(glm::round(picture->size * std::exp2(step / kStepsPerDoubling)), 1.0f);
  if (wanted.x * kLeastShrinking <= picture->resolution.x &&
      wanted.y * kLeastShrinking <= picture->resolution.y) {
    texture.extent = glm::ivec2(wanted);
  }
  return texture;
}

std::shared_ptr<const Bitmap> Texture::MakePixels() const {
  std::shared_ptr<const Bitmap> pixels = PixelsOf(*picture);
  if (extent != glm::ivec2(0)) pixels = std::make_shared<Bitmap>(pixels->Reduced(extent));
  return grey ? std::make_shared<Bitmap>(pixels->Greyed()) : pixels;
}

unsigned Texture::Revision() const {
  if (picture->pixels) return picture->pixels->revision;
  return picture->alpha ? picture->alpha->revision : 0;
}

}  // namespace kv
