// Animation states raise the opening's sound cues through these.
#pragma once

#include "core/events/home_event_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"

namespace kv {

template <void (*kRaise)()>
class CueOnEnter : public StateHook {
public:
  void OnStateEnter(Animator& /*animator*/, const StateInfo& /*info*/) override { kRaise(); }
};

using SoundBoxFall = CueOnEnter<HomeEventManager::BoxFallEvent>;
using SoundBoxOpen = CueOnEnter<HomeEventManager::BoxOpenEvent>;
using CardPopupSound = CueOnEnter<HomeEventManager::NewCardEvent>;

// Repeats its cue for as long as its state runs.
class BarProgressSound : public StateHook {
public:
  explicit BarProgressSound(float secondsBetweenCues) : playRate(secondsBetweenCues) {}

  void OnStateEnter(Animator& /*animator*/, const StateInfo& /*info*/) override { Play(); }
  void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*info*/) override {
    if (Time::Now() - lastTime >= playRate) Play();
  }

private:
  void Play() {
    lastTime = Time::Now();
    HomeEventManager::BoingEvent();
  }

  float playRate;
  float lastTime = 0;
};

}  // namespace kv
