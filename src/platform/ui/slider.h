// A value between two ends, shown by the width of a bar. The game's sliders are only looked at.
#pragma once

#include "platform/scene/visual.h"

namespace kv {

class Slider : public Visual {
public:
  float minValue = 0;
  float maxValue = 1;
  // Its right anchor follows the value; it is hidden at the lowest one.
  Handle<Object> fill;

  float Value() const { return value_; }
  // Clamped to the two ends.
  void SetValue(float value);
  float Fraction() const { return Clamp01((value_ - minValue) / (maxValue - minValue)); }

  void LayOutBeforeChildren() override;

private:
  float value_ = 0;
};

}  // namespace kv
