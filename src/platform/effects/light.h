// Stage lighting: a layer of shade over all that lies below it in the sorting order, and a spot
// that cuts a bright hole in it.
#pragma once

#include "platform/scene/visual.h"

namespace kv {

class Light : public Graphic {
public:
  enum class Kind { Stage, Spot };

  // Below this a stage light dims the screen; at this a spot shines fully.
  static constexpr float kFullStage = 0.8f;
  static constexpr float kFullSpot = 8;

  // A stage light starts fully up and a spot off. `color` is the shade's, or the spot's glow.
  Light(Kind kind, int order);

  float intensity;
  float radius = 190;  // Of a spot, in logical pixels.

  void Draw(DrawList& list, const Appearance& appearance) const override;

private:
  static Handle<Light> BrightestSpot();
  float Strength() const;
  Rect LitArea() const;
  void DrawShade(DrawList& list, float opacity) const;

  Kind kind_;
};

}  // namespace kv
