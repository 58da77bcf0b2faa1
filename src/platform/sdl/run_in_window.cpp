#include "platform/sdl/run_in_window.h"

#include <chrono>
#include <thread>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/scene/camera.h"
#include "platform/sdl/window.h"

namespace kv {
namespace {

using SteadyClock = std::chrono::steady_clock;

SteadyClock::duration FrameLength() {
  const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kFramesPerSecond;
  return SteadyClock::duration(std::chrono::seconds(1)) / rate;
}

void RunFrame(Engine& engine, Window& window, DrawList& list) {
  for (InputEvent& event : window.PollInput()) Input::Push(std::move(event));
  engine.SetPaused(window.IsMinimised());
  if (!engine.IsPaused()) Screen::SetPixelSize(window.PixelSize());
  engine.Tick();
  window.KeepDisplayAwake(Screen::keepAwake && !engine.IsPaused());
  if (engine.IsPaused()) return;
  Guarded("drawing", [&] { engine.Draw(list); });
  window.Present(list);
}

}  // namespace

void RunInWindow(Engine& engine, Window& window, const std::function<bool()>& done) {
  DrawList list;
  SteadyClock::time_point due = SteadyClock::now();
  while (!window.WasClosed() && !Engine::WantsToQuit()) {
    RunFrame(engine, window, list);
    if (done && done()) return;
    // Lost time is not made up for with a rush of frames: some movement is per frame.
    due = std::max(due + FrameLength(), SteadyClock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace kv
