/*
 * Sends the collection's requests and applies the replies. Storing marks the lineup's cards, sends
 * the ids of a full lineup, and on success lowers LineUpManager::lineupChanged if nothing changed
 * meanwhile. An upgrade updates the card in CollectionManager, then raises the events that
 * celebrate it and refill its widget. Card levels go to the ProgressionCarousel.
 */
#include "collection/lineup_services.h"

#include "collection/level_up/card_level_up_animation.h"
#include "collection/lineup/line_up_manager.h"
#include "collection/progression/progression_carousel.h"
#include "core/events/event_manager.h"
#include "core/events/line_up_event_manager.h"
#include "core/sections/section_manager.h"
#include "core/user/user.h"
#include "platform/base/log.h"

namespace kv {
namespace {

// The controller's replies hold their body under its name.
constexpr std::string_view kController = protocol::collection::kController;

// Each id is followed by a comma, the last one too: 3 and 7 give "3,7,".
std::string IdsOf(const CardMap& lineup) {
  std::string ids;
  for (const auto& [id, card] : lineup) ids += std::to_string(id) + ',';
  return ids;
}

std::string WholeLineup(const CollectionManager& store) {
  return IdsOf(store.lineupCards) + IdsOf(store.lineupMagicCards);
}

void MarkLinedUp(const CardMap& lineup, const CardMap& collection) {
  // The lineup and the collection may hold separate objects for one card, so both are marked. Each
  // id of the lineup must be in the collection.
  for (const auto& [id, card] : lineup) card->linedUp = collection.At(id)->linedUp = true;
}

Form CardForm(int cardID, CardType type) {
  return Form().AddField("cardID", cardID).AddField("cardType", static_cast<int>(type));
}

// The details pop-up leaves that to the level-up overlay, which a failed upgrade never shows.
void AllowSwipesUnlessCelebrating() {
  if (!Find<CardLevelUpAnimation>()) SectionManager::canSwipeSection = true;
}

}  // namespace

void LineupServices::StoreLineup() {
  const CollectionManager& store = *CollectionManager::instance;
  MarkLinedUp(store.lineupCards, store.collectionCards);
  MarkLinedUp(store.lineupMagicCards, store.collectionMagicCards);
  const int players = store.lineupCards.Size();
  const int magics = store.lineupMagicCards.Size();
  // An incomplete lineup leaves lineupChanged as it is, so a later call can still send it. Its
  // cards have been marked all the same.
  if (players != LineUpManager::MaxPlayerCards || magics != LineUpManager::MaxMagicCards) {
    LogError("ERROR: {} # {}", players, magics);
    return;
  }
  Form form;
  form.AddField("lineupCards", IdsOf(store.lineupCards));
  form.AddField("lineupMagic", IdsOf(store.lineupMagicCards));
  GetService(protocol::collection::kStoreLineups, form,
             Bind(this, &LineupServices::StoreLineupCB, WholeLineup(store)));
}

void LineupServices::StoreLineupCB(const std::string& sentLineup, const Json& response) {
  if (Succeeded(response)) {
    // A swap made while the request was out makes the texts differ: "1,2," sent against "1,5," now
    // keeps the flag up for another store. Without success the flag is not touched.
    LineUpManager::lineupChanged = sentLineup != WholeLineup(*CollectionManager::instance);
  }
  LineUpEventManager::ChangeLineupDidFinishEvent();
}

void LineupServices::ImproveCard(int cardID, CardType type) {
  GetService(protocol::collection::kUpgradeCard, CardForm(cardID, type),
             Bind(this, &LineupServices::ImproveCardCB, cardID, type),
             AllowSwipesUnlessCelebrating);
}

void LineupServices::ImproveCardCB(int cardIMprovedId, CardType cadIMprovedType,
                                   const Json& response) {
  if (!HasStatus(response, StatusCode::Ok)) return;
  User::UpdateHeaderData(response[kController]["userHeader"]);

  CollectionManager& store = *CollectionManager::instance;
  // Looked up before UpdateCard, because the copies and the experience announced below belong to
  // the level just left.
  const CardRef before = cadIMprovedType == CardType::Player ? store.GetPlayerById(cardIMprovedId)
                                                             : store.GetMagicById(cardIMprovedId);
  const CardRef after = store.UpdateCard(response[kController]["card"]);
  // Being in the lineup is carried over from the card held before, whatever the reply made of it.
  after->linedUp = before->linedUp;

  const auto celebrate =
      before->isPlayer ? EventManager::LevelUpPlayerEvent : EventManager::LevelUpMagicEvent;
  celebrate(before, before->repeatedNeededNextLevel);
  LineUpEventManager::ImproveCardDidFinishEvent(after, before->improveExp);
}

void LineupServices::GetCardLevels(int cardID, CardType type) {
  GetService(protocol::collection::kGetCardInfo, CardForm(cardID, type),
             Bind(this, &LineupServices::GetCardLevelsCB, type));
}

void LineupServices::GetCardLevelsCB(CardType cardinfoType, const Json& response) {
  // The carousel may be gone by the time the reply arrives; the levels are then dropped.
  if (const auto carousel = Find<ProgressionCarousel>()) {
    carousel->Init(response[kController]["cardInfo"], cardinfoType);
  }
}

}  // namespace kv
