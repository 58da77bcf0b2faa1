// Makes its object's rectangle clickable. How it looks is up to other components.
#pragma once

#include "platform/ui/pointer.h"

namespace kv {

class Button : public PointerTarget {
public:
  // A button that is not interactable still swallows presses.
  bool interactable = true;

  // Handlers run in the order they were added.
  Button& AddClick(Action handler);
  //   button.AddClick(overlay, &UIOverlayKVQ::Close);
  template <typename Target, typename Member, typename... Bound>
  Button& AddClick(Target&& target, Member member, Bound... bound) {
    return AddClick(Bind(target, member, std::move(bound)...));
  }

  bool IsPressed() const { return pressed_; }

  void OnPress() override { pressed_ = interactable; }
  void OnRelease() override { pressed_ = false; }
  void OnClick() override;
  void OnDisable() override { pressed_ = false; }
  bool IsSelectable() const override { return interactable; }

private:
  std::vector<Action> handlers_;
  bool pressed_ = false;
};

}  // namespace kv
