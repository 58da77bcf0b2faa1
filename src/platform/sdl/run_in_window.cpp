/*
 * Runs the engine frame by frame until it wants to quit, `done` returns true, the window is closed
 * or a stop is requested. RunInWindow also feeds input in and presents what was drawn, while
 * RunUnseen only ticks; both wait between frames for the time a Pace gives.
 */
#include "platform/sdl/run_in_window.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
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

// When each frame is due.
class Pace {
public:
  // Lost time is not made up for with a rush of frames: some movement is per frame.
  SteadyClock::time_point Next() {
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kFramesPerSecond;
    // At 50 frames a second, if the last due time was 20 ms and the frame ends at 55, the next is
    // due at 55 rather than 40, and the one after at 75 or later.
    due_ =
        std::max(due_ + SteadyClock::duration(std::chrono::seconds(1)) / rate, SteadyClock::now());
    return due_;
  }

private:
  SteadyClock::time_point due_ = SteadyClock::now();
};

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
  Pace pace;
  while (!window.WasClosed() && !Engine::WantsToQuit()) {
    RunFrame(engine, window, list);
    if (done && done()) return;
    std::this_thread::sleep_until(pace.Next());
  }
}

void RunUnseen(Engine& engine, const std::stop_token& stop, const std::function<bool()>& done) {
  Pace pace;
  std::mutex mutex;
  std::condition_variable_any stopped;
  while (!stop.stop_requested() && !Engine::WantsToQuit()) {
    engine.Tick();
    if (done()) return;
    std::unique_lock lock(mutex);
    // The predicate never holds, so only the due time or a stop request ends the wait. The mutex
    // guards no data; the wait just needs a lock.
    stopped.wait_until(lock, stop, pace.Next(), [] { return false; });
  }
}

}  // namespace kv
