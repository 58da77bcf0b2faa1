#include "platform/render/texture.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>

#include "platform/render/bitmap.h"
#include "platform/render/read_ahead.h"

namespace kv {
namespace {

// The sizes that a picture is made at, as parts of its logical size: half doublings, so that one
// that grows or shrinks is made at few of them. Finer steps would keep less on the graphics card,
// and make more copies while it moves. The smallest keeps one that grows from nothing from being
// made at every step on its way; past the largest, any picture is kept as it is.
constexpr std::array kScales{0.125f, 0.1767767f, 0.25f, 0.3535534f, 0.5f, 0.7071068f,
                             1.0f,   1.4142136f, 2.0f,  2.8284271f, 4.0f};
// A picture that would shrink by less than this is kept as it is.
constexpr float kLeastShrinking = 1.1f;
// Magnifications that rounding put a hair past a step, such as 1.0000001, stay on it.
constexpr float kSlack = 0.9965f;

}  // namespace

Texture Texture::For(const Sprite& picture, float magnification, bool grey) {
  Texture texture{.picture = picture, .grey = grey};
  if (!(magnification > 0)) return texture;
  // Called for every picture drawn in every frame, so it spares itself logarithms.
  const auto scale = std::ranges::find_if(
      kScales, [wanted = magnification * kSlack](float scale) { return scale >= wanted; });
  if (scale == kScales.end()) return texture;
  const Vec2 wanted = glm::max(glm::round(picture->size * *scale), 1.0f);
  if (wanted.x * kLeastShrinking <= picture->resolution.x &&
      wanted.y * kLeastShrinking <= picture->resolution.y) {
    texture.extent = glm::ivec2(wanted);
  }
  return texture;
}

std::shared_ptr<const Bitmap> Texture::MakePixels(std::shared_ptr<const Bitmap>* read) const {
  if (std::shared_ptr<const Bitmap> made = ReadAhead::TakeMade(*this)) return made;
  if (!read) return MakePixelsFrom(PixelsOf(*picture));
  if (!*read) *read = PixelsOf(*picture);
  return MakePixelsFrom(*read);
}

std::shared_ptr<const Bitmap> Texture::MakePixelsFrom(std::shared_ptr<const Bitmap> pixels) const {
  if (extent != glm::ivec2(0)) pixels = std::make_shared<Bitmap>(pixels->Reduced(extent));
  return grey ? std::make_shared<Bitmap>(pixels->Greyed()) : pixels;
}

unsigned Texture::Revision() const {
  if (picture->pixels) return picture->pixels->revision;
  return picture->alpha ? picture->alpha->revision : 0;
}

}  // namespace kv
