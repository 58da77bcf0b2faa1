// Grades the match's picture in the one division whose stadium calls for it.
#pragma once

#include "core/user/user.h"
#include "platform/effects/screen_effect.h"

namespace kv {

class RenderCameraWIthMat : public ScreenEffect {
public:
  static constexpr int kDivision = 2;

  using ScreenEffect::ScreenEffect;

  void OnCreate() override {
    if (User::userDivision != kDivision) SetEnabled(false);
  }
};

}  // namespace kv
