/*
 * Keeps the end-turn button unusable while isTutorialInProgress holds, except that the start of an
 * EndTurn step makes it ready directly. A PlayerFree step clears that flag and, after a short
 * delay, has the button judged by the turn and by what the user can still do.
 */
#include "tutorial/match/tutorial_end_turn_button.h"

#include "match/game_manager.h"
#include "platform/ui/button.h"

namespace kv {
namespace {

// The runner unblocks the board after it has announced free play.
constexpr float kFreePlayDelay = 0.1f;

}  // namespace

void TutorialEndTurnButton::OnEnable() {
  EndTurnButton::OnEnable();
  Listen(TutorialEventManager::TutorialSequenceStarted,
         &TutorialEndTurnButton::OnTutorialSequenceStarted);
}

void TutorialEndTurnButton::OnTutorialSequenceStarted(TutorialSequenceType type, int /*number*/) {
  if (type == TutorialSequenceType::EndTurn) SetButtonAsReady();
  if (type != TutorialSequenceType::PlayerFree) return;
  isTutorialInProgress = false;
  After(kFreePlayDelay, Bind(this, &TutorialEndTurnButton::CheckSetEndTurnButtonAsReady));
}

void TutorialEndTurnButton::SetButtonAsReady() {
  endTurnButton->interactable = true;
  ShowAsReady();
}

void TutorialEndTurnButton::CheckSetEndTurnButtonAsReady() {
  // Once the flag is clear but gm->turn is still 0, neither branch runs and the button keeps its
  // state.
  if (isTutorialInProgress) {
    endTurnButton->interactable = false;
  } else if (gm->turn > 0) {
    endTurnButton->interactable = true;
    if (!HasSomethingToDo()) SetButtonAsReady();
  }
}

}  // namespace kv
