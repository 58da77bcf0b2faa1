// Sounds the pop-up cue once, near the end of the animator state that it belongs to.
#pragma once

#include "platform/animation/animator.h"

namespace kv {

class PopUpSoundOnFinish : public StateHook {
public:
  float startTime = 0;
  bool played = false;

  void OnStateEnter(Animator& animator, const StateInfo& info) override;
  void OnStateUpdate(Animator& animator, const StateInfo& info) override;
};

}  // namespace kv
