// Grades the whole frame, up to a sorting order. Disable it to switch it off.
#pragma once

#include "platform/scene/visual.h"

namespace kv {

// Each colour's alpha is its strength, and one of 0 costs nothing.
struct ScreenMaterial {
  Color tint = kClear;      // Multiplies the frame, so it colours what is bright.
  Color lift = kClear;      // Is added to it, so it colours what is dark.
  Color vignette = kClear;  // Covers it towards the corners.
};

class ScreenEffect : public Graphic {
public:
  explicit ScreenEffect(const ScreenMaterial& material = {}, int order = 0) : material(material) {
    sortingOrder = order;
  }

  ScreenMaterial material;

  void Draw(DrawList& list, const Appearance& appearance) const override;
};

}  // namespace kv
