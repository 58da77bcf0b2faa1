/*
 * Guides the user through attacking the rival's keeper or one of the rival's players. The shared
 * gesture waits, checks again that the attack is possible, leaves one attacker unblocked and moves
 * the pointer hand from it to the target that OpenTarget gives. Selecting a token hides the hand,
 * unselecting it guides again, and the attack event completes the step.
 */
#include "tutorial/steps/attack_sequences.h"

#include "core/events/game_event_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/sides/player.h"
#include "tutorial/match/tutorial_board_manager.h"
#include "tutorial/match/tutorial_game_manager.h"
#include "tutorial/tutorial_pointer_hand.h"

namespace kv {
namespace {

constexpr float kGestureSeconds = 1.5f;

}  // namespace

void AttackSequence::OnEnable() {
  Listen(GameEventManager::TokenSelected, &AttackSequence::StopPointer);
  Listen(GameEventManager::TokenUnselected, &AttackSequence::Guide);
}

Routine AttackSequence::Gesture() {
  co_await Seconds(kGestureDelay);
  // A token that was dying when the step began is gone by now.
  if (!IsSequenceCompletionPossible()) co_return Finish();
  // Picked before the tokens are blocked, while the check above has left them open. That check has
  // just found an attacker the same way, so the handle is set.
  const Handle<PlayerToken> attacker = bm->GetAvailablePlayer();
  bm->BlockAllTokens();
  attacker->SetBlocked(false);
  TutorialPointerHand::LerpToPosition(BesideOf(*attacker), OpenTarget(), kGestureSeconds, false);
  // LerpToPosition resets the rotation, so the tilt has to follow it.
  LayHandBeside();
}

void AttackKeeperSequence::OnEnable() {
  AttackSequence::OnEnable();
  Listen(GameEventManager::AttackKeeper, &AttackKeeperSequence::OnMoveMade);
}

bool AttackKeeperSequence::IsSequenceCompletionPossible() {
  bm->UnblockAllTokens();
  gm->BlockRivalKeeper(false);
  const Handle<PlayerToken> attacker = bm->GetAvailablePlayer();
  // This step is for the first goal: with a score of 1 it is skipped even if an attacker is ready.
  return attacker && gm->userPlayer->GetScore() == 0 && bm->CanAttackKeeper(*attacker);
}

void AttackKeeperSequence::Guide() {
  ShowHint("attack_keeper", "Tell your player to attack the rival's keeper.");
  StartGesture();
}

Vec3 AttackKeeperSequence::OpenTarget() {
  gm->BlockRivalKeeper(false);
  return BesideOf(*gm->remoteKeeper);
}

void AttackPlayerSequence::OnEnable() {
  AttackSequence::OnEnable();
  Listen(GameEventManager::AttackPlayer, &AttackPlayerSequence::OnMoveMade);
}

bool AttackPlayerSequence::IsSequenceCompletionPossible() {
  bm->UnblockAllTokens();
  gm->BlockRivalKeeper(false);
  const Handle<PlayerToken> defender = bm->GetTargetablePlayer();
  return bm->GetAvailablePlayer() && defender && bm->CanBeAttacked(*defender);
}

void AttackPlayerSequence::Guide() {
  ShowHint("attack_player",
           "To defend your keeper its a good idea to attack the rival players and take them off "
           "the field.");
  StartGesture();
}

Vec3 AttackPlayerSequence::OpenTarget() {
  PlayerToken& defender = *bm->GetTargetablePlayer();
  defender.SetBlocked(false);
  // With the keeper closed as well, this defender is the one target left open.
  gm->BlockRivalKeeper(true);
  bm->RefreshOutlines();
  return BesideOf(defender);
}

}  // namespace kv
