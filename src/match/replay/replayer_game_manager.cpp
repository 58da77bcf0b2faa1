/*
 * Runs the rules of a match whose moves come from a log. OnStart resets the state and stops the
 * turn timer from mattering, and the plays go straight to the inherited steps that carry them out.
 * EndTurn passes the turn first and then, if it is now the user's, raises the mana and marks what
 * can be played.
 */
#include "match/replay/replayer_game_manager.h"

#include <fmt/core.h>

#include "core/analytics/onboarding_event_manager.h"
#include "core/events/event_manager.h"
#include "core/events/game_event_manager.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/hand/hand_manager.h"
#include "match/remote_player.h"

namespace kv {
namespace {

// Long enough that turns end by the log's records and not by running out of time.
constexpr float kEndlessTurn = 9999;

}  // namespace

void ReplayerGameManager::OnStart() {
  maxTurns = Config::maxTurns;
  ResetMatchState();
  // Set after the reset, so that nothing the reset does can replace it.
  turnTime = kEndlessTurn;
  InitKeepers();
  isBotGame = true;  // So that nothing is ever sent.
}

// The log's goalkeepers follow.
void ReplayerGameManager::InitKeepers() {
  userKeeper->InitWithData(User::keeper);
}

void ReplayerGameManager::EndTurn() {
  // A call that arrives while PassTurn or the outlining is still at work returns here, so one
  // record passes one turn.
  if (endingTurn) return;
  endingTurn = true;
  PassTurn();
  // Has to follow PassTurn, since it acts on the turn and turnNumber that the pass leaves behind.
  OutlinePlayersAndCards();
  finalseconds = false;
  endingTurn = false;
}

void ReplayerGameManager::OutlinePlayersAndCards() {
  // At the half-time count nothing is refreshed, not even the user's mana.
  if (turnNumber == TurnsPerHalf()) return;
  handManager->DisableOutline();
  if (turn != kUserTurn) return;
  userPlayer->IncreaseMaxMana();
  handManager->OutlinePlayableCards();
  board->SetCanAttackToPlayerTokens();
}

bool ReplayerGameManager::ShouldStartSecondHalf() const {
  return Config::tutorialHasSecondHalf && turnNumber == TurnsPerHalf();
}

bool ReplayerGameManager::ShouldEndGame() const {
  return turnNumber == FinalTurnNumber(Config::tutorialHasSecondHalf);
}

Routine ReplayerGameManager::ShowSecondHalfOverlay() {
  // Once the overlay is gone, play goes on as after a finished mulligan, with no choice of cards
  // to wait for.
  co_await HideSecondHalfOverlay();
  OnMulliganEnded();
}

void ReplayerGameManager::EndGame() {
  OnboardingEventManager::GameTutorialResultEvent(
      fmt::format("{}-{}", userPlayer->GetScore(), remotePlayer->GetScore()));
  // Set before the event, so that a listener that checks the flag finds the match over. The score
  // above has the user's goals first, as in "2-1".
  gameEnded = true;
  GameEventManager::GameEndEvent();
}

// Also the way out when ReplayManager cannot set the log up.
void ReplayerGameManager::Surrender() {
  EventManager::SceneLoadingStartedEvent();
  Scenes::Load("Home");
}

void ReplayerGameManager::PlayCard(Card& card, Handle<Cell> cell, Handle<PlayerToken> target) {
  BookCard(card, cell, target);
}

void ReplayerGameManager::Fight(PlayerToken& attacker, PlayerToken& defender) {
  BookFight(attacker, defender);
}

void ReplayerGameManager::AttackKeeper(Handle<PlayerToken> token) {
  // An id that matches no token may arrive as an empty handle, and then no shot is taken.
  if (token) ShootAt(*remoteKeeper, *token);
}

}  // namespace kv
