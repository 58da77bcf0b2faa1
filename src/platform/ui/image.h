// Pictures on the screen: as a widget, and as a sprite in the world.
#pragma once

#include "platform/render/image_look.h"
#include "platform/scene/camera.h"
#include "platform/scene/visual.h"

namespace kv {

// Fills its object's rectangle. Set `sprite`, `color`, `fillAmount` and the rest directly.
class Image : public Graphic, public ImageLook {
public:
  explicit Image(Sprite picture = nullptr, Fit fit = Fit::Stretch)
      : ImageLook{.sprite = std::move(picture), .fit = fit} {}

  void Draw(DrawList& list, const Appearance& appearance) const override;
};

// Outside canvases. At the stage's depth and scale 1 it appears at the picture's own size.
class SpriteRenderer : public Image {
public:
  explicit SpriteRenderer(Sprite picture = nullptr, int order = 0) : Image(std::move(picture)) {
    sortingOrder = order;
  }

  void Draw(DrawList& list, const Appearance& appearance) const override;
};

}  // namespace kv
