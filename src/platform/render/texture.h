// The form of a picture that triangles are drawn with.
#pragma once

#include "platform/render/picture.h"

namespace kv {

struct Texture {
  Sprite picture;  // None stands for plain white.
  int halvings = 0;
  bool grey = false;

  // The picture, halved until it no longer shimmers at `magnification` real pixels to each of its
  // logical ones.
  static Texture For(const Sprite& picture, float magnification, bool grey = false);

  // Costly: whoever draws keeps the result, for as long as the revision stays. There must be a
  // picture.
  std::shared_ptr<const Bitmap> MakePixels() const;
  // Changes whenever pixels are pasted into the picture.
  unsigned Revision() const;

  bool operator==(const Texture&) const = default;
};

}  // namespace kv
