/*
 * Deals the tutorial's hand from the lineup and tells the steps which card can be played and on
 * whom. The queries pass over blocked cards, so a step unblocks the hand before it asks and blocks
 * it again afterwards.
 */
#include "tutorial/match/tutorial_hand_manager.h"

#include "core/cards/collection_manager.h"
#include "match/board/board_manager.h"
#include "match/board/player_token.h"
#include "match/hand/card_magic.h"
#include "match/sides/player.h"
#include "tutorial/match/tutorial_game_manager.h"

namespace kv {
namespace {

bool IsPlayable(Handle<Card> card) {
  return card && card->CanBePlayed(*card->owner) && card->HasEnoughMana();
}

template <typename Entries>
Handle<Card> FirstPlayable(const Entries& entries) {
  const auto found = std::ranges::find_if(entries, IsPlayable);
  return found == entries.end() ? nullptr : *found;
}

}  // namespace

void TutorialHandManager::OnStart() {
  HandManager::OnStart();
  gm = Find<TutorialGameManager>();
  CheckFirstDraw();
}

void TutorialHandManager::DrawFromMulligan() {
  // Clearing comes first because DealPlayers skips cards that are found in the hand.
  DestroyAllCards();
  DealPlayers();
  DealMagic();
}

// The n-th card costs n at most, so that each of the first turns has one to play.
void TutorialHandManager::DealPlayers() {
  const CardList lineup = cm->GetLinedUpPlayerCards();
  for (int slot = 0; slot < maxCards; ++slot) {
    // Slot 0 takes the first lineup card that costs 1 or less, slot 1 the first that costs 2 or
    // less and is not in the hand yet. If none fits, the slot is left as it was.
    const auto found = std::ranges::find_if(lineup, [&](const CardRef& card) {
      return card->mana <= slot + 1 && !IsCardInHand(*card);
    });
    if (found != lineup.end()) cards.at(slot) = CreateCardFromData((*found)->CopyForPlay());
  }
}

void TutorialHandManager::DealMagic() {
  const CardList lineup = cm->GetLinedUpMagicCards();
  for (int slot = 0; slot < maxMagicCards; ++slot) {
    // The magic lineup must hold at least maxMagicCards cards.
    magicCards.at(slot) = PlaceMagicFromData(lineup.at(slot));
  }
}

Handle<Card> TutorialHandManager::GetPlayableCard() const {
  return FirstPlayable(cards);
}

Handle<Card> TutorialHandManager::GetPlayableMagic() const {
  return FirstPlayable(magicCards);
}

// A playable card without a target gives way to the next one. The token is sure to suit a
// particular card only when that card alone is unblocked.
Handle<PlayerToken> TutorialHandManager::GetTargetForMagic() const {
  for (const Handle<CardMagic>& magic : magicCards) {
    if (!IsPlayable(magic)) continue;
    for (const TokenRow& row : {bm->GetUserTokens(), bm->GetRivalTokens()}) {
      for (const Handle<PlayerToken>& token : row) {
        if (token && magic->CanTarget(token)) return token;
      }
    }
  }
  return nullptr;
}

void TutorialHandManager::SetAllBlocked(bool blocked) {
  for (const Handle<Card>& card : AllCards()) card->SetBlocked(blocked);
  OutlinePlayableCards();
}

void TutorialHandManager::UnBlockCard(Card& c) {
  c.SetBlocked(false);
  OutlinePlayableCards();
}

}  // namespace kv
