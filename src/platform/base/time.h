// The game's clocks. All of them come from one injected Clock.
#pragma once

#include <cstdint>

namespace kv {

inline constexpr int kFramesPerSecond = 30;

class Clock {
public:
  virtual ~Clock() = default;
  virtual double Seconds() const = 0;  // Since the program started.
  virtual std::int64_t UtcSeconds() const = 0;
};

class SystemClock : public Clock {
public:
  SystemClock();
  double Seconds() const override;
  std::int64_t UtcSeconds() const override;

private:
  double start_;
};

// Stands still until it is moved.
class ManualClock : public Clock {
public:
  explicit ManualClock(std::int64_t utcAtStart = 1'800'000'000) : utcAtStart_(utcAtStart) {}
  void Advance(double seconds) { seconds_ += seconds; }
  double Seconds() const override { return seconds_; }
  std::int64_t UtcSeconds() const override {
    return utcAtStart_ + static_cast<std::int64_t>(seconds_);
  }

private:
  std::int64_t utcAtStart_;
  double seconds_ = 0;
};

class Time {
public:
  // Game time at the start of this frame. It is scaled, and stands still while the game is paused.
  static float Now() { return static_cast<float>(now_); }
  static double PreciseNow() { return now_; }
  // Game time since the last frame.
  static float Delta() { return delta_; }
  // Real seconds since the program started; never scaled, never paused.
  static float RealNow();
  // The same, at the start of this frame.
  static double RealFrameStart() { return lastFrameAt_; }
  // Unix seconds.
  static std::int64_t Utc();
  static std::int64_t Frame() { return frame_; }

  static float Scale() { return scale_; }
  static void SetScale(float scale) { scale_ = scale; }

  static int TargetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

private:
  friend class Engine;
  static void Reset(const Clock* clock);
  static void BeginFrame();

  static inline const Clock* clock_ = nullptr;
  static inline double lastFrameAt_ = 0;
  static inline double now_ = 0;
  static inline float delta_ = 0;
  static inline float scale_ = 1;
  static inline std::int64_t frame_ = 0;
  static inline int targetFrameRate_ = kFramesPerSecond;
};

}  // namespace kv
