#include "platform/base/time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace kv {
namespace {

// A stall or a pause must not make the game leap ahead.
constexpr double kLongestFrame = 1.0 / 3;

// Counts on while the machine sleeps, as the server's timers do.
double SecondsSinceBoot() {
  timespec time{};
  clock_gettime(CLOCK_BOOTTIME, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

SystemClock::SystemClock() : start_(SecondsSinceBoot()) {}

double SystemClock::Seconds() const {
  return SecondsSinceBoot() - start_;
}

std::int64_t SystemClock::UtcSeconds() const {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

float Time::RealNow() {
  return clock_ ? static_cast<float>(clock_->Seconds()) : 0;
}

std::int64_t Time::Utc() {
  return clock_ ? clock_->UtcSeconds() : 0;
}

void Time::Reset(const Clock* clock) {
  clock_ = clock;
  lastFrameAt_ = clock ? clock->Seconds() : 0;
  now_ = 0;
  delta_ = 0;
  scale_ = 1;
  frame_ = 0;
}

void Time::BeginFrame() {
  const double seconds = clock_->Seconds();
  const double delta = std::min(seconds - lastFrameAt_, kLongestFrame) * scale_;
  lastFrameAt_ = seconds;
  now_ += delta;
  delta_ = static_cast<float>(delta);
  ++frame_;
}

}  // namespace kv
