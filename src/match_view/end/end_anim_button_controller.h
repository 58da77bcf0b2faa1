// A button of the end screen. A press pulses it and then switches its animator on.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Animator;
class Button;
class GameManager;

class EndAnimButtonController : public Component {
public:
  void animButton();
  void stopAnim();
  void goHome();
  // Also has the home screen show the new division.
  void goHomeWithDivision();

  void OnCreate() override;

private:
  static constexpr float animSpeed = 5;
  static constexpr Vec3 scale{0.2f, 0.2f, 1};  // How much it shrinks.

  Routine Pulse();
  Routine Resize(Vec3 from, Vec3 to);
  bool LeavesDirectly() const;

  Handle<Button> myButton;
  Handle<Animator> animator;
  Handle<GameManager> gm;
  float progress = 0;
};

}  // namespace kv
