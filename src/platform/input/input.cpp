#include "platform/input/input.h"

#include <utility>

namespace kv {

bool Input::KeyWentDown(Key key) {
  return std::ranges::any_of(typed_, [key](const InputEvent& event) {
    return event.kind == InputEvent::Kind::KeyDown && event.key == key;
  });
}

void Input::BeginFrame() {
  wentDown_ = wentUp_ = cancelled_ = false;
  wheel_ = 0;
  typed_.clear();
  // What follows a press or a release waits a frame, so that each is seen, and where it happened.
  while (!queue_.empty() && !wentDown_ && !wentUp_) {
    // A press while one is held means that the window missed a release.
    if (queue_.front().kind == InputEvent::Kind::PointerDown && held_) {
      Apply({.kind = InputEvent::Kind::PointerCancel});
      continue;
    }
    Apply(std::move(queue_.front()));
    queue_.pop_front();
  }
}

void Input::Apply(InputEvent event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case PointerDown:
      wentDown_ = !std::exchange(held_, true);
      position_ = event.position;
      break;
    case PointerUp:
      wentUp_ = std::exchange(held_, false);
      position_ = event.position;
      break;
    case PointerCancel:
      wentUp_ = cancelled_ = std::exchange(held_, false);
      break;
    case PointerMove:
      position_ = event.position;
      break;
    case Wheel:
      wheel_ += event.wheel;
      break;
    case KeyDown:
    case Text:
      typed_.push_back(std::move(event));
      break;
  }
}

void Input::Reset() {
  queue_.clear();
  held_ = false;
  position_ = {0, 0};
  BeginFrame();
}

}  // namespace kv
