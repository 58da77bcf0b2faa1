// The pop-up that explains a fight in stages.
#pragma once

#include <string_view>

#include "core/overlays/ui_overlay_kvq.h"

namespace kv {

class Animator;

// Its object has an animator that follows the stage through the integer "step".
class UIOverlayCombat : public UIOverlayKVQ {
public:
  enum Stage { kIntroduction, kAttack, kDefence, kWindUp, kClash, kOutcome, kOver };

  // A side's filter dims the siblings before it. These are its last three of six.
  Handle<Object> usersFilter, usersdefence, usersattack;
  Handle<Object> remotesFilter, remotesdefence, remotesattack;
  Handle<Animator> mouthAnimator;

  int currentStep = kIntroduction;

  void changeStepforCombat();

private:
  void ShowAttack();
  void ShowDefence();
  void ShowOutcome();
  void Say(std::string_view key, std::string_view fallback, std::string_view mouthState);
};

}  // namespace kv
