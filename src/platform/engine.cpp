/*
 * Runs a frame in a fixed order: the clock, the pumps, then scenes, input and components, with
 * layout and the freeing of destroyed objects last. Draw is separate and shows what the last Tick
 * left.
 */
#include "platform/engine.h"

#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/scene/camera.h"
#include "platform/scene/visual.h"
#include "platform/scene/world.h"
#include "platform/ui/pointer.h"

namespace kv {

Engine::Engine(const Clock& clock, std::uint64_t randomSeed) : world_(std::make_unique<World>()) {
  Time::Reset(&clock);
  Random::Seed(randomSeed);
  Input::Reset();
  wantsToQuit_ = false;
}

Engine::~Engine() {
  world_->NotifyQuit();
  // The world goes before the clock, so that whatever runs during its teardown can still read the
  // time.
  world_.reset();
  Time::Reset(nullptr);
}

void Engine::Tick() {
  if (!paused_) Time::BeginFrame();
  for (const Action& pump : pumps_) Guarded("a pump", pump);
  if (paused_) return;

  World& world = *world_;
  world.LoadRequestedScenes();
  Input::BeginFrame();
  Pointer::Route();
  world.StartComponents();
  world.Update();
  world.Routines().ResumeDue();
  // Starts what Update or a resumed routine has added, ahead of LateUpdate.
  world.StartComponents();
  world.LateUpdate();
  world.Routines().ResumeAtEndOfFrame();
  world.StartComponents();
  LayOut(world.Root());
  world.FreeDestroyed();
}

void Engine::Draw(DrawList& list) const {
  list.Begin(Screen::Size(), Screen::PixelScale());
  StackVisuals(stack_);
  for (const auto& [visual, order, appearance] : stack_) {
    if (appearance.opacity <= 0 || (appearance.clip && appearance.clip->IsEmpty())) continue;
    list.SetClip(appearance.clip);
    visual->Draw(list, appearance);
  }
}

void Engine::SetPaused(bool paused) {
  // The old value comes back, so a repeated call ends here and only changes are passed on.
  if (std::exchange(paused_, paused) == paused) return;
  Audio::SetPaused(paused);
  world_->NotifyPause(paused);
}

}  // namespace kv
