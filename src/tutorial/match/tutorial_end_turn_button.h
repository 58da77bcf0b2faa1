// The tutorial's end-turn button, which is out of use during every step but its own.
#pragma once

#include "core/events/tutorial_event_manager.h"
#include "match_view/hud/end_turn_button.h"

namespace kv {

class TutorialEndTurnButton : public EndTurnButton {
public:
  bool isTutorialInProgress = true;

  void SetButtonAsReady();
  void CheckSetEndTurnButtonAsReady() override;

  void OnEnable() override;

private:
  void OnTutorialSequenceStarted(TutorialSequenceType type, int number);
};

}  // namespace kv
