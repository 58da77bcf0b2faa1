/*
 * Raises the pop-up event on the first update after 1/1.3 of the state's length, about 77%, so a
 * state of 1.3 seconds sounds after one second; entering the state again re-arms it.
 */
#include "home/sounds/pop_up_sound_on_finish.h"

#include "core/events/home_event_manager.h"
#include "platform/base/time.h"

namespace kv {
namespace {

constexpr float kShareBeforeCue = 1 / 1.3f;

}  // namespace

void PopUpSoundOnFinish::OnStateEnter(Animator& /*animator*/, const StateInfo& /*info*/) {
  startTime = Time::Now();
  played = false;
}

void PopUpSoundOnFinish::OnStateUpdate(Animator& /*animator*/, const StateInfo& info) {
  if (played || Time::Now() - startTime <= info.length * kShareBeforeCue) return;
  HomeEventManager::PopupEvent();
  played = true;
}

}  // namespace kv
