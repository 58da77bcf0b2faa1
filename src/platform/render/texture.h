// The form of a picture that triangles are drawn with.
#pragma once

#include "platform/render/picture.h"

namespace kv {

struct Texture {
  Sprite picture;        // None stands for plain white.
  glm::ivec2 extent{0};  // The size it is made at, smaller than the picture's; 0 keeps that.
  bool grey = false;

  // The picture at about the size that it shows at, `magnification` real pixels to each of its
  // logical ones, but never coarser.
  static Texture For(const Sprite& picture, float magnification, bool grey = false);

  // Costly, unless it was made ahead: whoever draws keeps the result, for as long as the revision
  // stays. There must be a picture. Given `read`, the picture's own pixels are kept there once
  // read, for making it at another size.
  std::shared_ptr<const Bitmap> MakePixels(std::shared_ptr<const Bitmap>* read = nullptr) const;
  // The same from the picture's own pixels, read already.
  std::shared_ptr<const Bitmap> MakePixelsFrom(std::shared_ptr<const Bitmap> pixels) const;
  // Changes whenever pixels are pasted into the picture.
  unsigned Revision() const;
  // Whether it is the picture's own pixels, as they are read.
  bool IsWhole() const { return extent == glm::ivec2(0) && !grey; }
  // How many pixels MakePixels makes, across and down.
  glm::ivec2 PixelSize() const {
    return extent != glm::ivec2(0) ? extent : glm::ivec2(picture->resolution);
  }

  bool operator==(const Texture&) const = default;
};

}  // namespace kv
