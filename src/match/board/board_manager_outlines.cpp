// The outlines that show what can attack, and what can be attacked or aimed at.
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/hand/card_magic.h"
#include "match/hand/hand_manager.h"

namespace kv {

void BoardManager::OutlineTokensAbleToAttack() {
  for (const auto& token : userCell->PresentTokens()) {
    // Outside the user's turn this switches the whole row off.
    token->SetOutline(token->CanAttack() && gameManager->IsUserTurn());
  }
}

// While a card is held, the outlines show its targets and are left alone.
void BoardManager::OutlineTokensCanBeAttacked() {
  const bool isAiming = selectedToken && gameManager->IsUserTurn();
  for (const auto& token : rivalCell->PresentTokens()) {
    const bool isTarget = isAiming && CanBeAttacked(*token);
    // With a card held, a token can be switched on here but not off. Without one, every token that
    // is no target is switched off.
    if (isTarget || !HandManager::isDraggingCard) token->SetTargetableOutline(isTarget);
  }
}

void BoardManager::OutlineKeeperCanBeAttacked() {
  if (HandManager::isDraggingCard) return;
  // With no attacker this is false, so the same call also clears the outline.
  const bool isTarget = selectedToken && CanAttackKeeper(*selectedToken);
  gameManager->remoteKeeper->SetTargetableOutlineActive(isTarget);
}

void BoardManager::RefreshOutlines() {
  // Stopping the earlier routine makes several requests within one frame end in a single repaint.
  outlineRoutine.Stop();
  outlineRoutine = StartRoutine(OutlineAtEndOfFrame());
}

Routine BoardManager::OutlineAtEndOfFrame() {
  // By the end of the frame the selection has settled, so the outlines follow its last state and
  // not one halfway through a change.
  co_await EndOfFrame();
  OutlineKeeperCanBeAttacked();
  OutlineTokensCanBeAttacked();
  OutlineTokensAbleToAttack();
}

void BoardManager::OutlineKeeperCanBeTargetedByMagic(Handle<CardMagic> card) {
  for (const Handle<Keeper>& keeper : {gameManager->userKeeper, gameManager->remoteKeeper}) {
    // A null card switches both goalkeepers off.
    keeper->SetTargetableOutlineActive(card && card->CanTargetKeeper(*keeper));
  }
}

void BoardManager::OutlineTokensTargetableByMagic(Handle<CardMagic> card) {
  // Unlike the goalkeepers above, the tokens keep their outlines on a null card, and
  // RefreshOutlines can reset them.
  if (!card) return;
  for (const auto& token : AllTokens()) token->SetTargetableOutline(card->CanTarget(token));
}

void BoardManager::OutlineTokensTargetableBySkill(const std::shared_ptr<Skill>& skill) {
  if (!skill) return;
  for (const auto& token : AllTokens()) {
    // The selected token keeps its outline and layer, whether or not the skill could be aimed at
    // it.
    if (token == selectedToken) continue;
    const bool isTarget = skill->CanTarget(token);
    if (isTarget) token->SetInterfaceLayersToImportant();
    token->SetTargetableOutline(isTarget);
    if (!isTarget) token->SetInterfaceLayersToNotImportant(false);
  }
}

void BoardManager::SetPlayersToUninportant(bool force) {
  for (const auto& token : AllTokens()) token->SetInterfaceLayersToNotImportant(force);
}

}  // namespace kv
