/*
 * Moves a component between waking and sleeping as its object's activity and its own enabled flag
 * change. Waking creates it once and then enables it; sleeping undoes the enabling, and
 * deactivation also stops its routines. Hooks run through one guard that reports the exceptions
 * they throw.
 */
#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace kv {
namespace {

Routine RunLater(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

// Before creation this just records the flag, which Wake reads once the object becomes active.
void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) {
    Sleep();
  } else if (serial_ != 0) {
    Wake();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActiveInScene()) {
    LogDebug("A routine was not started: {} is inactive", object_->Path());
    return {};
  }
  hasRoutines_ = true;
  return World::Current().Routines().Start(std::move(routine), GetStamp());
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) World::Current().Routines().StopAll(GetStamp());
}

RoutineHandle Component::After(float seconds, Action action) {
  return StartRoutine(RunLater(seconds, std::move(action)));
}

// Each hook may deactivate or disable, so the state is looked at anew after it.
void Component::Wake() {
  if (!object_->IsActiveInScene()) return;
  if (serial_ == 0) {
    World::Current().Register(*this);
    RunHook(&Component::OnCreate, "OnCreate");
  }
  if (running_ || !enabled_ || !object_->IsActiveInScene()) return;
  // Set before OnEnable, so that a hook which disables the component finds it running and Sleep
  // can undo it.
  running_ = true;
  if (!started_) World::Current().QueueStart(*this);
  RunHook(&Component::OnEnable, "OnEnable");
}

void Component::Sleep() {
  if (!std::exchange(running_, false)) return;
  for (const auto& [event, handler] : std::exchange(subscriptions_, {})) event->Remove(handler);
  RunHook(&Component::OnDisable, "OnDisable");
}

void Component::Deactivate() {
  // An earlier hook may have made the object active again, and then nothing is to be stopped.
  if (serial_ == 0 || object_->IsActiveInScene()) return;
  StopAllRoutines();
  RunHook(&Component::OnDeactivate, "OnDeactivate");
  Sleep();
}

void Component::RunHook(void (Component::*hook)(), const char* name) {
  try {
    (this->*hook)();
  } catch (const std::exception& failure) {
    ReportFailure(fmt::format("{} of {}", name, object_->Path()), failure.what());
  }
}

}  // namespace kv
