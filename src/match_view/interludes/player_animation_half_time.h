// Sits on a token, and at half time runs it off the pitch and removes it.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class PlayerAnimationHalfTime : public Component {
public:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

private:
  static constexpr float jump = 0.75f;
  static constexpr float speed = 30;

  void OnHalfEnd();

  bool leave = false;
  float direction = 5;  // Units a frame.
  float posYini = 0;
  float timeLeaveStarted = 0;
};

}  // namespace kv
