// Turning touches into picking up a card, choosing a target and letting go.
#include "match/board/board_manager.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/hand/card_magic.h"
#include "match/hand/hand_manager.h"
#include "match/match_pointer.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace kv {

void HandManager::OnUpdate() {
  // While no game is in progress or a play is being resolved, touches are not followed, and the
  // choices made so far keep their values.
  if (!gm->IsGameInProgress() || gm->isPlayInProgress) return;
  if (Input::PointerWentDown()) {
    // Decided once per touch: one that begins on a button stays ignored until the next press, even
    // if the pointer slides onto a card or token.
    touching = !IsPointerCovered();
  } else if (Input::PointerWentUp()) {
    touching = false;
    // The skill goes first because it requires that no card is selected or pressed.
    // CheckCardRelease clears both fields, so in the other order a touch that had pressed a card
    // could also fire the skill.
    CheckSkillRelease();
    CheckCardRelease();
  }
  if (!touching) {
    isDraggingCard = false;
    return;
  }
  hits = RaycastWidgets(Input::PointerPosition());
  ChooseToken();
  // A card being dragged or a selected token settles what is being played. From then on only the
  // target, chosen above, still follows the pointer.
  if ((lastCardSelected && lastCardSelected->dragging) || BoardManager::tokenIsSelected) return;
  if (!BoardManager::tokenSkillToSelect) ChooseCard();
  OutlineMagicTargets(lastCardSelected.As<CardMagic>());
}

void HandManager::CheckSkillRelease() {
  const Handle<PlayerToken> target = secondTokenSelected;
  if (!target || lastCardSelected || lastCardPressed || !BoardManager::tokenSkillToSelect) return;
  bm->PlaySkill(target);
  target->HideCard();
  secondTokenSelected = nullptr;
}

void HandManager::CheckCardRelease() {
  // The field is emptied before the call, so code that runs inside UnselectCard already finds no
  // selected card.
  if (const auto card = std::exchange(lastCardSelected, nullptr)) card->UnselectCard(false);
  UnpressCard();
  OutlineMagicTargets(nullptr);
}

void HandManager::UnpressCard() {
  if (const auto card = std::exchange(lastCardPressed, nullptr)) card->CardUnpressed();
}

void HandManager::ReturnSelectedCard() {
  if (const auto card = std::exchange(lastCardSelected, nullptr)) card->UnselectCard(true);
  isDraggingCard = false;
  ForgetTokenChoice();
}

// No release will come for the token that was being aimed at, so it is let go of here, or it would
// stay enlarged and outlined.
void HandManager::ForgetTokenChoice() {
  const Handle<PlayerToken> token = std::exchange(secondTokenSelected, nullptr);
  if (!token) return;
  token->SetOutline(false);
  token->HideCard();
}

// No release will be seen any more.
void HandManager::OnGameEnd() {
  ReturnSelectedCard();
  UnpressCard();
  DisableOutline();
}

void HandManager::ChooseToken() {
  Handle<PlayerToken> choice;
  // There is no early exit, so when several eligible tokens lie under the pointer the last one in
  // the list is taken.
  for (const RayHit& hit : CollidersUnderPointer()) {
    const Handle<PlayerToken> token = hit.object->Get<PlayerToken>();
    if (token && MayChoose(*token)) choice = token;
  }
  // Outlines are touched only when the choice changes, whereas SetSelected below runs on each
  // frame that has a choice.
  if (choice != secondTokenSelected) {
    if (secondTokenSelected) DropTokenChoice();
    if (choice) choice->SetOutline(true);
  }
  secondTokenSelected = choice;
  if (choice) choice->SetSelected();
}

bool HandManager::MayChoose(PlayerToken& token) const {
  const Handle<CardMagic> magic = lastCardSelected.As<CardMagic>();
  if (magic && magic->CanTarget(token)) return true;
  return BoardManager::tokenSkillToSelect && bm->selectedToken != &token &&
         bm->skillToTarget->CanTarget(Handle(token));
}

// Needs a chosen token. Taking its outline off also removes the mark of a possible target, so the
// targets of the held magic card, or else of the skill, are outlined again.
void HandManager::DropTokenChoice() {
  secondTokenSelected->SetOutline(false);
  secondTokenSelected->HideCard();
  const Handle<CardMagic> magic = lastCardSelected.As<CardMagic>();
  OutlineMagicTargets(magic);
  if (!magic) bm->OutlineTokensTargetableBySkill(bm->skillToTarget);
}

void HandManager::ChooseCard() {
  // The held card is passed over, so resting on it selects nothing anew. Finding no other card
  // leaves the current selection as it is.
  const auto found = std::ranges::find_if(hits, [&](const Handle<Object>& hit) {
    const Handle<Card> card = hit->Get<Card>();
    return card && card != lastCardSelected;
  });
  if (found == hits.end()) return;
  const Handle<Card> card = (*found)->Get<Card>();
  if (const auto held = std::exchange(lastCardSelected, nullptr)) held->UnselectCard(false);
  // A card that cannot be played is still pressed below, but it is not selected and so cannot be
  // dragged.
  isDraggingCard = card->CanBePlayed(*gm->userPlayer);
  if (isDraggingCard) {
    card->SelectCard();
    lastCardSelected = card;
  }
  // An unplayable card is found again on each frame under the pointer; this keeps it from being
  // pressed repeatedly.
  if (card == lastCardPressed) return;
  UnpressCard();
  card->CardPressed();
  lastCardPressed = card;
}

void HandManager::OutlineMagicTargets(Handle<CardMagic> magic) {
  bm->OutlineTokensTargetableByMagic(magic);
  bm->OutlineKeeperCanBeTargetedByMagic(magic);
}

}  // namespace kv
