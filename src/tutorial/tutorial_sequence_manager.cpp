/*
 * Collects the steps below sequencesHolder and plays them one at a time, with the static
 * currentSequenceId as the index of the running one. StartFirstSequence has to come first, since
 * it fills the list and resets that index, which outlives any single manager. StartNextSequence
 * then moves on after a blocked pause, until the list runs out and the match is handed over. Apart
 * from the steps, a goal of the user brings up a pop-up, and the end of the game switches the
 * manager off.
 */
#include "tutorial/tutorial_sequence_manager.h"

#include "core/events/game_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "match/sides/player.h"
#include "match_view/hud/end_turn_button.h"
#include "platform/base/log.h"
#include "tutorial/match/tutorial_board_manager.h"
#include "tutorial/match/tutorial_game_manager.h"
#include "tutorial/match/tutorial_hand_manager.h"
#include "tutorial/steps/sequence_base.h"
#include "tutorial/tutorial_pointer_hand.h"

namespace kv {
namespace {

constexpr float kGoalCelebrationSeconds = 2;

}  // namespace

void TutorialSequenceManager::OnEnable() {
  Listen(GameEventManager::Goal, &TutorialSequenceManager::OnGoal);
  Listen(GameEventManager::GameEnd, &TutorialSequenceManager::OnGameEnd);
}

void TutorialSequenceManager::StartFirstSequence() {
  TutorialEventManager::TutorialStartedEvent();
  currentSequenceId = 0;
  // The steps start on inactive objects, so the search has to take those in as well.
  sequences = sequencesHolder->GetAllInChildren<SequenceBase>(true);
  StartCurrent();
}

// The object is switched on before the step starts, because it lies inactive until its turn.
void TutorialSequenceManager::StartCurrent() {
  Current().GetObject().SetActive(true);
  Current().StartSequence();
}

TutorialSequenceType TutorialSequenceManager::GetCurrentSquenceType() const {
  return Current().GetSequenceType();
}

void TutorialSequenceManager::StartNextSequence() {
  StartRoutine(MoveOn());
}

Routine TutorialSequenceManager::MoveOn() {
  BlockEverything();
  co_await Seconds(sequenceWaitTime);
  // This has to stand before the increment below, as Current() still means the finished step here.
  Current().GetObject().SetActive(false);
  // With three steps, leaving index 2 makes it 3, which is no longer below the size, so the match
  // is handed over.
  if (++currentSequenceId < std::ssize(sequences)) {
    StartCurrent();
  } else {
    HandOver();
  }
}

// With three steps the event carries 3 and the index ends at 4. Current() is then outside the list
// and at() would throw, so the type of the current step must not be asked for afterwards.
void TutorialSequenceManager::HandOver() {
  LogInfo("No more sequences. Total sequences played: {}", sequences.size());
  TutorialEventManager::TutorialSequenceStartedEvent(TutorialSequenceType::PlayerFree,
                                                     currentSequenceId);
  TutorialPointerHand::Stop();
  UnblockEverything();
  GetObject().SetActive(false);
  isTutorialInProgress = false;
  ++currentSequenceId;
}

// All the objects looked up here are used unchecked, so they must exist whenever a step is
// changed.
void TutorialSequenceManager::SetEverythingBlocked(bool blocked) {
  TutorialGameManager& gm = *Find<TutorialGameManager>();
  TutorialHandManager& hand = *Find<TutorialHandManager>();
  TutorialBoardManager& board = *Find<TutorialBoardManager>();
  gm.BlockUserKeeper(blocked);
  gm.BlockRivalKeeper(blocked);
  blocked ? hand.BlockAllCards() : hand.UnBlockAllCards();
  blocked ? board.BlockAllTokens() : board.UnblockAllTokens();
  Find<EndTurnButton>()->SetEnabled(!blocked);
}

void TutorialSequenceManager::OnGoal(Player& p) {
  if (!p.IsRemote()) StartRoutine(Congratulate());
}

Routine TutorialSequenceManager::Congratulate() {
  co_await Seconds(kGoalCelebrationSeconds);
  // EndTutorial is static, so it can be handed over as a plain function that needs no manager when
  // it is called.
  UIOverlayManager::CreateInfoPopupWithAnimatedSpeaker(
      I18NDictionary::Get("tutorial", "goal_title", "Goal!!"),
      I18NDictionary::Get(
          "tutorial", "goal_message",
          "Great job! I think you are ready to continue on your own. Good luck boss!"),
      &EndTutorial);
}

void TutorialSequenceManager::EndTutorial() {
  if (Config::tutorialFinishOnGoal) Find<TutorialGameManager>()->EndGame();
}

// A match that ends early takes its steps with it, so that none goes on over the end screen.
void TutorialSequenceManager::OnGameEnd() {
  TutorialPointerHand::Stop();
  GetObject().SetActive(false);
}

}  // namespace kv
