/*
 * Draws a picture into its object's rectangle or, for a sprite in the world, into a rectangle made
 * from the picture's own size around the object's pivot.
 */
#include "platform/ui/image.h"

#include "platform/scene/object.h"

namespace kv {

void Image::Draw(DrawList& list, const Appearance& appearance) const {
  DrawImage(list, *this, appearance.rect, appearance.projection, color.Faded(appearance.opacity));
}

void SpriteRenderer::Draw(DrawList& list, const Appearance& appearance) const {
  if (!sprite) return;
  const Vec2 pivot = GetObject().Pivot();
  Appearance inPixels = appearance;
  inPixels.rect = {-sprite->size * pivot, sprite->size * (1.0f - pivot)};
  // The rectangle is in pixels from here on, so both axes shrink by the same factor.
  inPixels.projection.xAxis *= kUnitsPerPixel;
  inPixels.projection.yAxis *= kUnitsPerPixel;
  Image::Draw(list, inPixels);
}

}  // namespace kv
