// The pointer and the keys in this frame. The mouse is also the first touch.
#pragma once

#include <deque>
#include <vector>

#include "platform/input/input_event.h"

namespace kv {

class Input {
public:
  // A press and its release never fall in the same frame.
  static bool PointerWentDown() { return wentDown_; }
  static bool PointerWentUp() { return wentUp_; }
  // It went up without being let go, so nothing was clicked.
  static bool PointerWasCancelled() { return cancelled_; }
  // A finger is on the screen, or left it in this frame.
  static bool HasTouch() { return held_ || wentUp_; }
  // In logical pixels from the lower left corner.
  static Vec2 PointerPosition() { return position_; }
  static float Wheel() { return wheel_; }

  static bool KeyWentDown(Key key);
  // This frame's keys and texts, in the order they were typed.
  static const std::vector<InputEvent>& Typed() { return typed_; }

  // Takes effect at the start of the next frame.
  static void Push(InputEvent event) { queue_.push_back(std::move(event)); }

private:
  friend class Engine;
  static void BeginFrame();
  static void Reset();
  static void Apply(InputEvent event);

  static inline std::deque<InputEvent> queue_;
  static inline std::vector<InputEvent> typed_;
  static inline Vec2 position_{0};
  static inline float wheel_ = 0;
  static inline bool held_ = false;
  static inline bool wentDown_ = false;
  static inline bool wentUp_ = false;
  static inline bool cancelled_ = false;
};

}  // namespace kv
