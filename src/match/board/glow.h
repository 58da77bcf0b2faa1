// An outline that pulses between two colours.
#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace kv {

class Graphic;

struct GlowGradient {
  Color from;
  Color to;

  bool operator==(const GlowGradient&) const = default;
};

// Tints the picture on its object.
class Glow : public Component {
public:
  explicit Glow(GlowGradient gradient = {}) : gradient(gradient) {}

  GlowGradient gradient;

  void OnCreate() override;
  void OnLateUpdate() override;

private:
  Handle<Graphic> picture_;
};

// Shows or hides an outline object; showing it also gives its Glow that gradient.
void SwitchGlow(Object& outline, bool active, const GlowGradient& gradient);

}  // namespace kv
