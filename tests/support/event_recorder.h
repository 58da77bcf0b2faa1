// Notes every raise of one event for as long as it lives.
#pragma once

#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/base/event.h"

namespace kv {

template <typename... Args>
class EventRecorder {
public:
  explicit EventRecorder(Event<Args...>& event) : event_(event) {
    event_.Subscribe(this, &EventRecorder::Record);
  }
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;
  ~EventRecorder() { event_.Unsubscribe(this, &EventRecorder::Record); }

  // A tuple of the arguments for each raise.
  const auto& Calls() const { return calls_; }
  int Count() const { return static_cast<int>(calls_.size()); }

private:
  void Record(Args... args) { calls_.emplace_back(args...); }

  Event<Args...>& event_;
  std::vector<std::tuple<std::decay_t<Args>...>> calls_;
};

}  // namespace kv
