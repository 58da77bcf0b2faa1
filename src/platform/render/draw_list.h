// One frame as textured triangles in drawing order, ready for a window or a screenshot.
#pragma once

#include <optional>

#include "platform/base/math.h"

namespace kv {

class DrawList {
public:
  // Empties the list for a frame of `screenSize` logical pixels, each `pixelScale` real ones wide.
  void Begin(Vec2 screenSize, float pixelScale);

  // What is added from now on is cut to this rectangle, in logical pixels from the lower left.
  void SetClip(const std::optional<Rect>& clip);
};

}  // namespace kv
