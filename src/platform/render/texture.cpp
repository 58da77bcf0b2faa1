#include "platform/render/texture.h"

#include "platform/render/bitmap.h"

namespace kv {
namespace {

// Bilinear filtering starts to skip texels past two a pixel; halving that early looks too soft.
constexpr float kMostTexelsPerPixel = 2.4f;
constexpr int kMostHalvings = 4;

}  // namespace

Texture Texture::For(const Sprite& picture, float magnification, bool grey) {
  Texture texture{.picture = picture, .grey = grey};
  float texelsPerPixel = picture->resolution.x / (picture->size.x * magnification);
  for (; texelsPerPixel > kMostTexelsPerPixel && texture.halvings < kMostHalvings;
       texelsPerPixel /= 2) {
    ++texture.halvings;
  }
  return texture;
}

std::shared_ptr<const Bitmap> Texture::MakePixels() const {
  std::shared_ptr<const Bitmap> pixels = PixelsOf(*picture);
  for (int i = 0; i < halvings; ++i) pixels = std::make_shared<Bitmap>(pixels->Halved());
  return grey ? std::make_shared<Bitmap>(pixels->Greyed()) : pixels;
}

unsigned Texture::Revision() const {
  return picture->pixels ? picture->pixels->revision : 0;
}

}  // namespace kv
