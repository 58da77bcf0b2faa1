// Timed sequences: coroutines that a component starts and the frame loop resumes.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/handle.h"

namespace kv {

struct RoutineTask;

// The things that a routine can co_await, besides another Routine and a RoutineHandle.

// Game time. Even 0 takes a frame.
struct Seconds {
  explicit Seconds(float amount) : amount(amount) {}
  float amount;
};

struct NextFrame {};

// After all updates, routines and animators of this frame, or of the next if that is now.
struct EndOfFrame {};

// Tested once a frame, from the next frame on.
struct Until {
  template <typename Condition>
  explicit Until(Condition condition) : condition(condition) {
    // g++ 12 destroys the captures of a lambda inside a co_await twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference");
  }
  std::function<bool()> condition;
};

// A download, a scene load, or anything else with IsDone().
template <typename Work>
Until WaitFor(const std::shared_ptr<Work>& work) {
  return Until([&work] { return work->IsDone(); });
}

// Refers to a started routine.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  // Harmless when it has ended. A routine that stops itself runs on to its next wait.
  void Stop() const;

private:
  std::weak_ptr<RoutineTask> task_;
};

// What a coroutine returns. Nothing runs until it is given to StartRoutine, or is awaited inside
// another routine, of which it then is a part. Take parameters by value: a reference would dangle.
class [[nodiscard]] Routine {
public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

private:
  friend class RoutineScheduler;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

class Routine::promise_type {
public:
  struct Wait {
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Frame) const noexcept {}
    void await_resume() const noexcept {}
  };
  struct EnterNested {
    Frame nested;
    bool await_ready() const noexcept { return false; }
    Frame await_suspend(Frame caller) const noexcept;
    void await_resume() const;
  };
  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    void await_resume() const noexcept {}
  };

  promise_type() = default;

  // A member routine ends with its object, even when another component started it. g++ 12
  // deduces `Self` as a reference.
  template <typename Self, typename... Args>
  requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
  explicit promise_type(Self& self, Args&...) : self_(self.GetStamp()) {}

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure_ = std::current_exception(); }

  Wait await_transform(Seconds seconds);
  Wait await_transform(NextFrame);
  Wait await_transform(EndOfFrame);
  Wait await_transform(const Until& until);
  Wait await_transform(const RoutineHandle& other);
  EnterNested await_transform(Routine&& nested) { return {nested.frame_}; }

private:
  friend class RoutineScheduler;
  RoutineTask* task_ = nullptr;
  Frame caller_;
  Stamp self_;
  std::exception_ptr failure_;
};

}  // namespace kv
