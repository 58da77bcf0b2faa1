// An engine with one empty object at the middle of the stage, and a look at the frame's pixels.
#pragma once

#include "platform/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/rasteriser.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace kv {

class EffectsFixture : public testing::Test {
protected:
  void Step(int frames, double seconds = 1.0 / kFramesPerSecond) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(seconds);
      engine.Tick();
    }
  }

  // In logical pixels from the middle of the screen.
  Pixel PixelAt(int x, int y) {
    DrawList list;
    engine.Draw(list);
    const glm::ivec2 middle = list.PixelSize() / 2;
    return Rasteriser().Draw(list).At(middle.x + x, middle.y - y);
  }

  ManualClock clock;
  Engine engine{clock, 1};
  Object& stage = Instantiate({"Stage", [](Object& object) { object.localZ = kStageDepth; }});
};

}  // namespace kv
