/*
 * Runs each routine as a task that holds its outermost coroutine and remembers the innermost one,
 * which is where it resumes. A wait writes its terms into the task and suspends; Step then puts
 * the task on the waiting list, and Resume steps it again once the terms are met. Nested routines
 * hand control to each other directly, without going through the list. Stopping a routine merely
 * marks its task as ended, and Resume drops it later.
 */
#include "platform/scene/routine_scheduler.h"

#include <optional>

#include "platform/base/log.h"
#include "platform/base/time.h"

namespace kv {
namespace {

// Thirty frames of 1/30 s must make a second, whatever the rounding.
constexpr double kTimeSlack = 1e-4;

using Promise = Routine::promise_type;

Promise::Wait BeginWait(RoutineTask& task, bool atEndOfFrame = false, float seconds = 0,
                        std::function<bool()> condition = {}) {
  task.atEndOfFrame = atEndOfFrame;
  // For zero seconds the time is already due, so the frame number alone holds the task back until
  // the next frame.
  task.sinceFrame = Time::Frame();
  task.dueAt = Time::PreciseNow() + seconds - kTimeSlack;
  task.condition = std::move(condition);
  return {};
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->ended;
}

void RoutineHandle::Stop() const {
  if (const auto task = task_.lock()) task->ended = true;
}

Promise::Wait Promise::await_transform(Seconds seconds) {
  return BeginWait(*task_, false, seconds.amount);
}

Promise::Wait Promise::await_transform(NextFrame) {
  return BeginWait(*task_);
}

Promise::Wait Promise::await_transform(EndOfFrame) {
  return BeginWait(*task_, true);
}

Promise::Wait Promise::await_transform(const Until& until) {
  return BeginWait(*task_, false, 0, until.condition);
}

Promise::Wait Promise::await_transform(const RoutineHandle& other) {
  if (!other.IsRunning()) return {.ready = true};
  return BeginWait(*task_, false, 0, [other] { return !other.IsRunning(); });
}

Routine::Frame Promise::EnterNested::await_suspend(Frame caller) const noexcept {
  Promise& promise = nested.promise();
  promise.caller_ = caller;
  promise.task_ = caller.promise().task_;
  return promise.task_->innermost = nested;
}

// An exception in a nested routine surfaces in its caller at the co_await, where it can be caught.
void Promise::EnterNested::await_resume() const {
  if (const auto failure = nested.promise().failure_) std::rethrow_exception(failure);
}

std::coroutine_handle<> Promise::ReturnToCaller::await_suspend(Frame finished) const noexcept {
  const Promise& promise = finished.promise();
  // The outermost routine has no caller, and the no-op handle gives control back to Step.
  if (!promise.caller_) return std::noop_coroutine();
  return promise.task_->innermost = promise.caller_;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Stamp owner) {
  const auto task = std::make_shared<RoutineTask>(std::move(routine), owner);
  task->innermost = task->root.frame_;
  // Must come before the first Step, since a wait writes through this pointer.
  task->innermost.promise().task_ = task.get();
  Step(task);
  return RoutineHandle(task);
}

void RoutineScheduler::StopAll(Stamp owner) {
  for (const auto& task : waiting_) {
    if (task && task->owner == owner) task->ended = true;
  }
  // A task being stepped is not in the waiting list, so a component that stops its routines from
  // inside one of them is served here.
  for (RoutineTask* task : running_) {
    if (task->owner == owner) task->ended = true;
  }
}

void RoutineScheduler::Resume(bool endOfFrame) {
  // By index: a resumed routine joins the end of the list, and is not looked at again in this pass.
  for (std::size_t i = 0, count = waiting_.size(); i < count; ++i) {
    RoutineTask& task = *waiting_[i];
    if (task.atEndOfFrame != endOfFrame) continue;
    task.ended = task.ended || HasLostAnObject(task);
    // The slot is emptied before stepping, because Step may append the task again, and it must not
    // be listed twice.
    if (!task.ended && IsDue(task)) Step(std::exchange(waiting_[i], nullptr));
  }
  std::erase_if(waiting_, [](const auto& task) { return !task || task->ended; });
}

void RoutineScheduler::Step(const std::shared_ptr<RoutineTask>& task) {
  running_.push_back(task.get());
  task->innermost.resume();
  running_.pop_back();

  const Routine::Frame root = task->root.frame_;
  task->ended = task->ended || root.done();
  if (!task->ended) waiting_.push_back(task);
  if (const auto failure = root.promise().failure_) {
    Guarded("a routine", [&] { std::rethrow_exception(failure); });
  }
}

bool RoutineScheduler::HasLostAnObject(const RoutineTask& task) {
  for (Routine::Frame frame = task.innermost; frame; frame = frame.promise().caller_) {
    const Stamp self = frame.promise().self_;
    if (self != Stamp{} && !self.IsAlive()) return true;
  }
  return false;
}

bool RoutineScheduler::IsDue(RoutineTask& task) {
  if (task.atEndOfFrame) return true;
  if (task.sinceFrame == Time::Frame() || Time::PreciseNow() < task.dueAt) return false;
  if (!task.condition) return true;

  std::optional<bool> holds;
  Guarded("a routine's condition", [&] { holds = task.condition(); });
  // No value means that the condition threw: the routine ends instead of being tested again each
  // frame.
  task.ended = task.ended || !holds;
  return holds.value_or(false);
}

}  // namespace kv
