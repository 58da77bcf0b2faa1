// Pictures: the built-in ones by resource path, and those made from downloaded bytes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace kv {

struct AlphaMap;
struct Bitmap;

struct Picture {
  std::string path;  // The resource path; empty for a picture made at run time.
  Vec2 size{0};      // In logical pixels.
  Insets border;     // The nine-slice border, in logical pixels.
  // Set for a picture made at run time; built-in ones are read from disk when first drawn.
  std::shared_ptr<const Bitmap> pixels;
  std::shared_ptr<const AlphaMap> alpha;  // In place of pixels, for one made in white.
  Vec2 resolution{0};                     // How many pixels it really has.

  bool IsMadeAtRunTime() const { return pixels || alpha; }
};

// A shared picture, or none.
using Sprite = std::shared_ptr<const Picture>;

// The picture made from assets/art/<path>.svg; none when there is no such picture.
Sprite LoadPicture(std::string_view path);

// Like LoadPicture, for scenes: a missing picture throws.
Sprite RequirePicture(std::string_view path);

// Decodes a PNG or JPEG file; none when the bytes are not one, or it is unreasonably large.
Sprite DecodePicture(std::string_view bytes);

// The part of a picture inside `area` (from its lower left corner), clamped to the picture.
Sprite CropPicture(const Sprite& picture, const Rect& area);

// A picture with one logical pixel for each of the bitmap's.
Sprite MakePicture(std::shared_ptr<const Bitmap> pixels);
Sprite MakePicture(std::shared_ptr<const AlphaMap> alpha);

// A built-in picture is read from disk on every call, unless it was read ahead; if that fails it
// is logged, and blank.
std::shared_ptr<const Bitmap> PixelsOf(const Picture& picture);

// Where a built-in picture's file lies.
std::filesystem::path PictureFile(const Picture& picture);

}  // namespace kv
