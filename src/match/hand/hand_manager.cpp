// Dealing, refilling and emptying the hand, and its outlines.
#include "match/hand/hand_manager.h"

#include "core/cards/collection_manager.h"
#include "core/events/game_event_manager.h"
#include "match/board/board_manager.h"
#include "match/game_manager.h"
#include "match/hand/card_magic.h"
#include "match/hand/slot.h"
#include "match/mulligan/mulligan_manager.h"
#include "match/replay/game_recorder.h"
#include "match/sides/player.h"
#include "platform/base/random.h"

namespace kv {
namespace {

constexpr float kPlayerCardScale = 1.1f;
constexpr float kSecondsPerDraw = 0.5f;
// By then a fight's dead have left their rows.
constexpr float kSecondOutlineDelay = 1.5f;

template <typename Entries>
auto* FirstEmpty(Entries& entries) {
  // Returns a pointer to the entry itself, so that the caller can fill it, or null when the hand
  // is full.
  const auto found = std::ranges::find_if(entries, [](const auto& card) { return !card; });
  return found == entries.end() ? nullptr : &*found;
}

template <typename Entries>
Handle<Card> FindById(const Entries& entries, int id) {
  for (const auto& card : entries) {
    // Empty entries stay in the list as null handles and must be skipped.
    if (card && card->data->id == id) return card;
  }
  return nullptr;
}

}  // namespace

void HandManager::OnCreate() {
  isDraggingCard = false;
}

void HandManager::OnEnable() {
  // Whatever may change mana, targets or the field leads to new outlines. Attacks on a player and
  // triggered skills do so twice, because tokens may still be leaving the field the first time.
  Listen(GameEventManager::PlayedCard, &HandManager::OutlinePlayableCards);
  Listen(GameEventManager::MulliganEnded, &HandManager::CheckFirstDraw);
  Listen(GameEventManager::AttackPlayer, &HandManager::OutlineNowAndLater);
  Listen(GameEventManager::AttackKeeper, &HandManager::OutlinePlayableCards);
  Listen(GameEventManager::CardSkillTriggered, &HandManager::OutlineNowAndLater);
  Listen(GameEventManager::EndTurn, &HandManager::ReturnSelectedCard);
  Listen(GameEventManager::GameEnd, &HandManager::OnGameEnd);
}

void HandManager::OnStart() {
  cm = CollectionManager::instance;
  bm = Find<BoardManager>();
  magicsTypes = cm->GetLinedUpMagicCards();
  // Both lists keep a fixed length, with null for an empty entry. Refilling and reordering go by
  // index and rely on that.
  cards.assign(maxCards, nullptr);
  magicCards.assign(maxMagicCards, nullptr);
}

void HandManager::CheckFirstDraw() {
  // Later mulligan events must not deal the hand a second time.
  if (isFirstDrawDone) return;
  ResetMagicsUsed();
  DrawFromMulligan();
  OutlinePlayableCards();
  isFirstDrawDone = true;
}

void HandManager::DrawFromMulligan() {
  const std::vector<CardRef> players = gm->mul->GetHandCards();
  const std::vector<Handle<CardMagic>> magics = gm->mul->GetHandMagicCards();
  // The mulligan's choice has been fetched above, and the old cards must go before new ones can
  // find empty slots.
  DestroyAllCards();
  // Counts down without the unsigned index wrapping: three cards give 2, 1, 0. More cards than
  // `maxCards` would make at() throw.
  for (std::size_t i = players.size(); i-- > 0;) {
    cards.at(i) = CreateCardFromData(players[i]);
    GameRecorder::SendDrawCardEv(*players[i]);
  }
  for (std::size_t i = magics.size(); i-- > 0;) {
    magicCards.at(i) = PlaceMagicFromData(magics[i]->data);
    GameRecorder::SendDrawCardEv(*magics[i]->data);
  }
}

// Half time may empty the hand between two draws.
Routine HandManager::DrawOneCard() {
  for (int entry = 0; entry < maxCards + maxMagicCards; ++entry) {
    // Stops the refill without FinishRefill once the first draw no longer counts as done.
    if (!isFirstDrawDone) co_return;
    // The pause follows only entries that were empty, so a full hand is passed without delay.
    if (RefillEntry(entry)) co_await Seconds(kSecondsPerDraw);
  }
  FinishRefill();
}

void HandManager::DrawCard() {
  for (int entry = 0; entry < maxCards + maxMagicCards; ++entry) RefillEntry(entry);
  FinishRefill();
}

// Counts through `cards` and on through `magicCards`. False when the entry held a card already.
bool HandManager::RefillEntry(int entry) {
  // With `maxCards` at 3, entry 2 is the last player and entry 4 is `magicCards[1]`. The result is
  // true even when no card was left to draw and the entry stays empty.
  if (entry < maxCards) {
    if (cards.at(entry)) return false;
    cards.at(entry) = CreateCard();
  } else {
    if (magicCards.at(entry - maxCards)) return false;
    magicCards.at(entry - maxCards) = CreateMagicCard();
  }
  return true;
}

void HandManager::FinishRefill() {
  OutlinePlayableCards();
  // Comes after the refill because ChooseRandomMagic consults `magicsUsed` while drawing.
  ResetMagicsUsed();
}

Handle<Card> HandManager::CreateCard() {
  const CardRef drawn = gm->userPlayer->DrawCardWhere([&](const CardData& card) {
    // A player who is already in the hand or on the user's side of the field is not drawn again.
    // When nobody else is left, the entry stays empty.
    return !IsCardInHand(card) && !bm->UserHasPlayerOnField(gm->userPlayer, card.id);
  });
  if (!drawn) return nullptr;
  GameRecorder::SendDrawCardEv(*drawn);
  return CreateCardFromData(drawn);
}

Card& HandManager::CreateCardFromData(const CardRef& cd) {
  // A slot must be free, as the result is not checked. Callers make sure of an empty entry first.
  Object& slot = *GetEmptySlot();
  Object& holder = Instantiate(cardPrefab, slot);
  Card& card = *holder.GetInChildren<Card>();
  PlaceInSlot(slot, holder, card.GetObject(), kPlayerCardScale);
  // RegisterUsedCard takes the id out again.
  cardsUsed.push_back(cd->id);
  card.Init(*gm->userPlayer, cd);
  return card;
}

CardRef HandManager::ChooseRandomMagic() const {
  // A copy, so that striking out cards leaves the lineup whole. With five lined up, one used and
  // two in the hand, the pick is between the remaining two.
  std::vector<CardRef> eligible = magicsTypes;
  std::erase_if(eligible, [&](auto& cd) { return IsMagicUsed(cd->id) || IsMagicInHand(cd->id); });
  return eligible.empty() ? nullptr : Random::Pick(eligible);
}

Handle<CardMagic> HandManager::CreateMagicCard() {
  const CardRef chosen = ChooseRandomMagic();
  if (!chosen) return nullptr;
  GameRecorder::SendDrawCardEv(*chosen);
  return PlaceMagicFromData(chosen);
}

Handle<CardMagic> HandManager::CreateRandomMagic(Player& owner) {
  // Unlike CreateMagicCard, this puts the card in no slot and records no draw, so it also serves
  // an owner without a visible hand.
  const CardRef chosen = ChooseRandomMagic();
  return chosen ? &CreateMagicFromData(chosen, owner) : nullptr;
}

CardMagic& HandManager::CreateMagicFromData(const CardRef& cd, Player& owner) {
  // The card starts under its owner's object; PlaceMagicFromData moves the user's cards on to a
  // slot.
  CardMagic& card = *Instantiate(magicPrefab, owner.GetObject()).GetInChildren<CardMagic>();
  card.Init(owner, cd);
  return card;
}

CardMagic& HandManager::CreateMagicFromIdForRemotePlayer(int id, Player& owner) {
  // The id is looked up among the rival's cards, not the user's.
  return CreateMagicFromData(cm->GetRivalMagicById(id), owner);
}

CardMagic& HandManager::PlaceMagicFromData(const CardRef& cd) {
  Object& slot = *GetEmptyMagicSlot();
  CardMagic& card = CreateMagicFromData(cd, *gm->userPlayer);
  // The holder goes into the slot, at full size, while player cards are enlarged a little.
  PlaceInSlot(slot, *card.cardParent, card.GetObject(), 1);
  return card;
}

Handle<Object> HandManager::GetEmptySlot() const {
  // There are three slots, so `maxCards` must not go above three.
  return FirstEmptySlot({cardSlot1, cardSlot2, cardSlot3});
}

Handle<Object> HandManager::GetEmptyMagicSlot() const {
  return FirstEmptySlot({magicSlot1, magicSlot2});
}

void HandManager::DrawCardReplay(int id) {
  // The recorded id decides the card, so nothing is random and no draw is recorded. A full hand
  // ignores the call.
  if (auto* entry = FirstEmpty(cards)) *entry = CreateCardFromData(cm->GetReplayPlayerById(id));
}

void HandManager::DrawMagicCardReplay(int id) {
  if (auto* entry = FirstEmpty(magicCards)) {
    *entry = CreateMagicCardForReplay(static_cast<int>(entry - magicCards.data()), id);
  }
}

CardMagic& HandManager::CreateMagicCardForReplay(int /*index*/, int id) {
  return PlaceMagicFromData(cm->GetReplayMagicById(id));
}

void HandManager::DestroyCardReplay(int id) {
  // Players are searched before magic cards, and an unknown id does nothing.
  if (const Handle<Card> card = FindById(AllCards(), id)) card->Discard();
}

// Entries and slots hold handles, so destroying a card empties them.
void HandManager::DestroyCard(Card& c) {
  // A card that is not in this hand, such as one played for the rival, is neither recorded nor
  // discarded here.
  if (std::ranges::count(AllCards(), Handle(c)) > 0) {
    GameRecorder::SendDestroyCardEv(*c.data);
    c.Discard();
  }
  ReorderHand();
}

void HandManager::DestroyAllCards() {
  // AllCards returns a list of its own, so destroying cards does not disturb the loop.
  for (const Handle<Card>& card : AllCards()) card->Discard();
}

// A card keeps its slot; only its entry changes.
void HandManager::ReorderHand() {
  // Closes a gap in one pass: with the first of three entries empty, the second card moves to
  // entry 0 and then the third to entry 1. Magic cards stay where they are.
  for (std::size_t i = 1; i < cards.size(); ++i) {
    if (cards[i - 1] || !cards[i]) continue;
    cards[i - 1] = std::exchange(cards[i], nullptr);
    // Zero is the middle of the card's own holder, which has not moved.
    cards[i - 1]->SetHandPosition(Vec3(0));
    // A held card is not under its holder, where that position would lie.
    if (!cards[i - 1]->isMouseDown) cards[i - 1]->MoveToHand();
  }
}

std::vector<Handle<Card>> HandManager::AllCards() const {
  std::vector<Handle<Card>> all = cards;
  all.insert(all.end(), magicCards.begin(), magicCards.end());
  std::erase_if(all, [](const auto& card) { return !card; });
  return all;
}

void HandManager::OutlinePlayableCards() {
  for (const Handle<Card>& card : AllCards()) card->OutlineSetActive(card->IsPlayableNow());
}

void HandManager::OutlineNowAndLater() {
  OutlinePlayableCards();
  // The second pass works out afresh what can be played, so changes made in between are taken in.
  After(kSecondOutlineDelay, Bind(this, &HandManager::OutlinePlayableCards));
}

void HandManager::DisableOutline() {
  for (const Handle<Card>& card : AllCards()) card->OutlineSetActive(false);
}

bool HandManager::CanPlayCard() const {
  return std::ranges::any_of(AllCards(), [](const auto& card) { return card->IsPlayableNow(); });
}

bool HandManager::IsCardInHand(const CardData& cd) const {
  return static_cast<bool>(FindById(cards, cd.id));
}

bool HandManager::IsMagicInHand(int id) const {
  return static_cast<bool>(FindById(magicCards, id));
}

bool HandManager::IsMagicUsed(int id) const {
  return std::ranges::count(magicsUsed, id) > 0;
}

void HandManager::RegisterUsedCard(int id) {
  // Removes a single occurrence, so an id that was dealt twice stays in the list once. An id that
  // is not there changes nothing.
  const auto found = std::ranges::find(cardsUsed, id);
  if (found != cardsUsed.end()) cardsUsed.erase(found);
}

}  // namespace kv
