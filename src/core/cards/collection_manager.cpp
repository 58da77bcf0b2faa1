/*
 * Keeps the card maps of the user, the rival and a replay, and changes them as replies, prizes and
 * swaps come in. The loaders fill the maps through the card readers. A lined-up card of the user
 * goes into the collection and the lineup as one shared record, so a flag or count changed through
 * either shows in both. Functions that replace a record must therefore put the new one into the
 * maps themselves. CollectionOf and LineupOf choose between the player and magic maps.
 */
#include "core/cards/collection_manager.h"

#include <algorithm>

#include "core/cards/card_reader.h"
#include "core/events/line_up_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/transitions/scene_loading_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/base/log.h"
#include "platform/data/json.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

using CardReader = CardRef (*)(const Json&);

void LoadOwnCards(const Json& objects, CardReader read, CardMap& collection, CardMap& lineup) {
  collection.Clear();
  lineup.Clear();
  for (const Json& object : objects) {
    const CardRef card = read(object);
    card->dataRawString = object.Dump();
    // Both maps get the same pointer. The lineup takes its cards in the order of the reply.
    if (card->linedUp) lineup.Add(card->id, card);
    collection.Add(card->id, card);
  }
}

void AddCards(const Json& objects, CardReader read, CardMap& cards) {
  for (const Json& object : objects) {
    const CardRef card = read(object);
    cards.Add(card->id, card);
  }
}

// Tells whether the lineup is complete.
bool LoadLineup(const Json& playerObjects, const Json& magicObjects, CardMap& players,
                CardMap& magics) {
  players.Clear();
  magics.Clear();
  AddCards(playerObjects, ReadLineupPlayerCard, players);
  AddCards(magicObjects, ReadLineupMagicCard, magics);
  // The counts must match exactly, so a ninth player makes a lineup incomplete just as a missing
  // one does. The cards that were read stay in the maps either way.
  return players.Size() == CollectionManager::kLineupPlayers &&
         magics.Size() == CollectionManager::kLineupMagics;
}

void ShowBrokenLineup(std::string_view fallback, Action onClose) {
  UIOverlayManager::CreateErrorOverlay(
      I18NDictionary::Get("error", "rival_lineup_broken", fallback), std::move(onClose));
}

void AddCopies(const CardMap& collection, int id, int amount) {
  // Copies of a card that the collection lacks are dropped, which also keeps At from throwing.
  if (!collection.Contains(id)) return;
  CardData& card = *collection.At(id);
  // This must come before owned is set, or no card would count as new. An unowned card with 0
  // copies that gains 3 becomes new with 3; a further 2 make it 5 and clear the flag.
  card.isNew = !card.owned;
  card.owned = true;
  card.repeatedCount += amount;
}

template <typename Test>
int Count(const CardMap& cards, Test test) {
  // The projection hands each card pointer to the test. The test may be a pointer to a bool field
  // or to a const method of CardData, since the algorithm invokes it through the shared pointer.
  return static_cast<int>(std::ranges::count_if(cards, test, &CardMap::Entry::second));
}

}  // namespace

void CollectionManager::OnCreate() {
  instance = this;
  GetObject().KeepAcrossScenes();
}

void CollectionManager::OnEnable() {
  Listen(LineUpEventManager::ImproveCardDidFinish, &CollectionManager::OnCardImproveDidFinish);
}

void CollectionManager::PlayerCards(const Json& data) {
  LoadOwnCards(data, ReadOwnPlayerCard, collectionCards, lineupCards);
}

void CollectionManager::MagicCards(const Json& data) {
  LoadOwnCards(data, ReadOwnMagicCard, collectionMagicCards, lineupMagicCards);
}

void CollectionManager::LoadRivalCards(const Json& playerCardsData, const Json& magicCardsData) {
  if (LoadLineup(playerCardsData, magicCardsData, rivalLineupCards, rivalLineupMagicCards)) return;
  // Closing this overlay runs ExitApp, whereas the replay's overlay is given an empty action.
  ShowBrokenLineup("Opps! Something went wrong trying to connect with the rival",
                   SceneLoadingManager::ExitApp);
}

void CollectionManager::LoadReplayUserCards(const Json& playerCardsData,
                                            const Json& magicCardsData) {
  const bool isComplete = LoadLineup(playerCardsData, magicCardsData, replayUserLineupCards,
                                     replayUserLineupMagicCards);
  if (!isComplete) ShowBrokenLineup("Opps! Something went wrong trying to load the replay", {});
}

void CollectionManager::LoadTutorialLineup() {
  // The entries are copied but the records are shared: a change to one of these cards shows on
  // both sides.
  rivalLineupCards = lineupCards;
  rivalLineupMagicCards = lineupMagicCards;
}

CardRef CollectionManager::UpdateCard(const Json& node) {
  const CardRef card = ReadSingleCard(node);
  CardMap& collection = CollectionOf(*card);
  CardMap& lineup = LineupOf(*card);
  // The server hears of a swap only later, so its idea of the lineup may be out of date.
  if (collection.Contains(card->id)) card->linedUp = collection.At(card->id)->linedUp;
  // The linedUp flag had to be copied first, because the old record leaves the collection here.
  // Whoever still holds the old pointer keeps seeing the old values and should take the returned
  // one.
  collection.Set(card->id, card);
  // Membership in the map decides, not the flag, so an update cannot bring a card into the lineup.
  if (lineup.Contains(card->id)) lineup.Set(card->id, card);
  return card;
}

void CollectionManager::OnCardImproveDidFinish(const CardRef& cd, int /*exp*/) {
  CardMap& collection = CollectionOf(*cd);
  // A card whose number is not in the collection is ignored.
  if (collection.Contains(cd->id)) collection.Set(cd->id, cd);
}

void CollectionManager::AddPlayerCardAmout(int id, int amount) {
  AddCopies(collectionCards, id, amount);
}

void CollectionManager::AddMagicCardAmout(int id, int amount) {
  AddCopies(collectionMagicCards, id, amount);
}

void CollectionManager::SetCardAsLinedUp(const CardRef& newCard, const CardRef& oldCard) {
  try {
    // The exception is caught below, so a null card ends in the log. The caller gets no other sign
    // that the swap failed.
    if (!newCard || !oldCard) throw std::invalid_argument("A swap takes two cards");
    // The swap is made on a copy. If Remove or Add throws, the real lineup is still whole; it is
    // replaced only after both have succeeded.
    CardMap swapped = LineupOf(*newCard);
    // Removal comes first so that a new record with the same number as the old one does not meet
    // it as a duplicate.
    swapped.Remove(oldCard->id);
    swapped.Add(newCard->id, newCard);
    LineupOf(*newCard) = std::move(swapped);
  } catch (const std::exception& failure) {
    LogError("Caught error: {}", failure.what());
  }
}

CardList CollectionManager::GetAllDivisionCards(int division) const {
  CardList cards = GetWholeCollection();
  // The filter works on a list built for this call, so the maps keep their entries.
  std::erase_if(cards, [=](const CardRef& card) { return card->unlockDivision != division; });
  return cards;
}

CardList CollectionManager::GetWantableChatCards() const {
  CardList cards = GetWholeCollection();
  // Only rarity counts here: cards that the user does not own stay in the list.
  std::erase_if(cards, [](const CardRef& card) {
    return card->rarity == CardRarity::Epic || card->rarity == CardRarity::Legendary;
  });
  return cards;
}

int CollectionManager::GetNumOwnedPlayers() const {
  return Count(collectionCards, &CardData::owned);
}

int CollectionManager::GetNumOwnedMagics() const {
  return Count(collectionMagicCards, &CardData::owned);
}

int CollectionManager::GetNumLevelablePlayers() const {
  // Counts by copies alone. The cash price of the upgrade is not looked at.
  return Count(collectionCards, &CardData::HasCopiesToLevelUp);
}

int CollectionManager::GetNumLevelableMagics() const {
  return Count(collectionMagicCards, &CardData::HasCopiesToLevelUp);
}

int CollectionManager::GetNumNewPlayers() const {
  return Count(collectionCards, &CardData::isNew);
}

int CollectionManager::GetNumNewMagics() const {
  return Count(collectionMagicCards, &CardData::isNew);
}

bool CollectionManager::IsAnyCardNotLinedUp() const {
  // Cards of the catalogue that the user does not own are passed over.
  return std::ranges::any_of(GetWholeCollection(),
                             [](const CardRef& card) { return card->owned && !card->linedUp; });
}

// Returns a reference, so callers change the store's own map. The record's isPlayer must be right
// before this is called.
CardMap& CollectionManager::CollectionOf(const CardData& card) {
  return card.isPlayer ? collectionCards : collectionMagicCards;
}

CardMap& CollectionManager::LineupOf(const CardData& card) {
  return card.isPlayer ? lineupCards : lineupMagicCards;
}

CardList CollectionManager::GetWholeCollection() const {
  CardList cards = GetAllMagicCards();
  for (const auto& [id, card] : collectionCards) cards.push_back(card);
  return cards;
}

}  // namespace kv
