/*
 * Runs the tutorial match on top of GameManager: OnStart prepares the keepers, the lineup and the
 * match state, then hands control to the step runner. While the tutorial is in progress, the
 * current step decides whether the user's turn may end. EndTurn passes the turn and then checks
 * for half-time and the end of the match. Moves go straight to the Book functions.
 */
#include "tutorial/match/tutorial_game_manager.h"

#include "core/analytics/onboarding_event_manager.h"
#include "core/cards/collection_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/hand/hand_manager.h"
#include "match/remote_player.h"
#include "match_view/chat/rival_chat.h"
#include "match_view/chat/user_chat.h"
#include "platform/base/log.h"
#include "platform/ui/label.h"
#include "tutorial/tutorial_sequence_manager.h"

namespace kv {
namespace {

constexpr float kEndlessTurn = 9999;

}  // namespace

void TutorialGameManager::OnStart() {
  // With no network manager nothing is sent, and every result is stored against the rival "-1".
  netManager = nullptr;
  turnTime = kEndlessTurn;
  Find<UserChat>()->SetUserName(I18NDictionary::Get("info", "you", "YOU"));
  // Or the plate would name whoever the last match in this run of the game was against.
  Find<RivalChat>()->userName->text = I18NDictionary::Get("match", "rival_side", "Rival");
  // The training rival's face is set in the scene; a new user's own is the default one.
  ShowRivalPicture(fotoPerfil);
  InitKeepers();
  CollectionManager::instance->LoadTutorialLineup();
  ResetMatchState();
  isBotGame = true;
  // On the user's turn EndTurn reads ts before it looks at gameStarted, so ts must be set before
  // anything can end a turn.
  ts = Find<TutorialSequenceManager>();
  ts->StartFirstSequence();
}

// The user plays with their own keeper, while the rival's is fixed with a defense of 3, the same
// for every user.
void TutorialGameManager::InitKeepers() {
  userKeeper->InitWithData(User::keeper);
  remoteKeeper->InitWithData(KeeperData{.id = 2, .keeperName = "TutorialKeeper", .defense = 3});
}

void TutorialGameManager::BlockUserKeeper(bool block) {
  userKeeper->SetBlocked(block);
}

void TutorialGameManager::BlockRivalKeeper(bool block) {
  remoteKeeper->SetBlocked(block);
}

void TutorialGameManager::EndTurn() {
  if (gameEnded || StepHoldsTheTurn() || endingTurn || !gameStarted || isPlayInProgress) return;
  // A call that comes back here while AdvanceTurn runs returns at the check above, so one request
  // passes one turn.
  endingTurn = true;
  Guarded("Ending a turn", [this] { AdvanceTurn(); });
  endingTurn = false;
}

// Holds only the user's turn, so the rival can end its own during any step. Of the steps, EndTurn
// alone lets the user's turn go.
bool TutorialGameManager::StepHoldsTheTurn() const {
  return IsUserTurn() && ts->IsTutorialInProgress() &&
         ts->GetCurrentSquenceType() != TutorialSequenceType::EndTurn;
}

void TutorialGameManager::AdvanceTurn() {
  PassTurn();
  BeginTurn();
  // Both checks test turnNumber for equality once the new turn has begun, so each holds at one
  // exact number and would be missed if the count jumped over it.
  if (ShouldStartSecondHalf()) StartSecondHalf();
  if (ShouldEndGame()) EndGame();
  finalseconds = false;
}

bool TutorialGameManager::ShouldStartSecondHalf() const {
  return Config::tutorialHasSecondHalf && turnNumber == TurnsPerHalf();
}

bool TutorialGameManager::ShouldEndGame() const {
  return turnNumber == FinalTurnNumber(Config::tutorialHasSecondHalf);
}

Routine TutorialGameManager::ShowSecondHalfOverlay() {
  TutorialEventManager::TutorialSequenceStartedEvent(TutorialSequenceType::SecondHalf,
                                                     TutorialSequenceManager::currentSequenceId);
  co_await HideSecondHalfOverlay();
  // The second half has no mulligan, so its end is reported directly once HideSecondHalfOverlay
  // has finished, and the first draw is checked after that.
  OnMulliganEnded();
  handManager->CheckFirstDraw();
}

void TutorialGameManager::EndGame() {
  if (gameEnded) return;
  TutorialEventManager::TutorialEndedEvent();
  // The score is sent as text with the user's goals first: 2 against 1 gives "2-1".
  OnboardingEventManager::GameTutorialResultEvent(
      fmt::format("{}-{}", userPlayer->score, remotePlayer->score));
  GameManager::EndGame();
}

void TutorialGameManager::PlayCard(Card& card, Handle<Cell> cell, Handle<PlayerToken> target) {
  BookCard(card, cell, target);
}

void TutorialGameManager::Fight(PlayerToken& attacker, PlayerToken& defender) {
  BookFight(attacker, defender);
}

void TutorialGameManager::AttackKeeper(Handle<PlayerToken> token) {
  BookKeeperAttack(*token);
}

}  // namespace kv
