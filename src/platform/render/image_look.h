// How a picture fills a rectangle.
#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/render/picture.h"

namespace kv {

class DrawList;
struct Projection;

enum class Blend { Normal, Add, Multiply };

enum class Fit {
  Stretch,  // Nine-sliced when the picture has a border, which shrinks if it does not fit.
  Contain,  // As large as fits with its proportions kept, centred.
  Cover,    // Fills the rectangle with its proportions kept; the rest is cut off.
  Tile,     // Repeats at its own size, shifted by `tileOffset`.
};

// The direction in which `fillAmount` uncovers the picture. Radial fills begin at the top.
enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

struct ImageLook {
  Sprite sprite;       // Nothing is drawn without one, unless `solid` is set.
  bool solid = false;  // Without a picture, draw a plain rectangle of the tint.
  Fit fit = Fit::Stretch;
  Fill fill = Fill::LeftToRight;
  float fillAmount = 1;   // Clamped to 0..1 when drawn; NaN counts as 0.
  float borderScale = 1;  // Scales the nine-slice border.
  Vec2 tileOffset{0};     // In whole pictures.
  Blend blend = Blend::Normal;
  bool grey = false;  // Drawn without its colours, for what is locked or disabled.
};

void DrawImage(DrawList& list, const ImageLook& look, const Rect& rect,
               const Projection& projection, Color tint);

}  // namespace kv
