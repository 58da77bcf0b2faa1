// Marks an object that has the player to itself while it is active. A backdrop stops presses, but
// whoever reads keys or gestures directly has to ask here first.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kv {

class Modal : public Component {
public:
  // The back key calls `onBack` of the one that was opened last.
  explicit Modal(Action onBack) : onBack_(std::move(onBack)) {}

  static bool IsAnyOpen() { return !open_.empty(); }
  // The one that was opened last, if any.
  static const Modal* Front() { return open_.empty() ? nullptr : open_.back(); }

  void OnEnable() override { open_.push_back(this); }
  void OnDisable() override { std::erase(open_, this); }
  void OnUpdate() override;
  void OnLateUpdate() override;

private:
  static inline std::vector<const Modal*> open_;
  Action onBack_;
  bool hasBackKey_ = false;
};

}  // namespace kv
