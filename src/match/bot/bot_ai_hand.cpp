// The computer opponent's hand. Its lineup is a deck with replacement.
#include "core/cards/collection_manager.h"
#include "core/crash_reports/crashlytics_kvq.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/transitions/scene_loading_manager.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "match/board/board_manager.h"
#include "match/bot/bot_ai.h"
#include "match/game_manager.h"
#include "match/remote_player.h"
#include "platform/base/random.h"

namespace kv {
namespace {

// Keeps the computer's two hands, player cards and magic cards, filled from the rival's lineup. A
// refill narrows the lineup to the cards that may be drawn, then takes the cheapest or a random
// one until the hand is full or nothing is left. The filters look at the hands and, for player
// cards, at the board, so BotAI::OnStart must have found its handles before a refill.
constexpr std::size_t kPlayerCards = 3;
constexpr std::size_t kMagicCards = 2;
constexpr int kLastDivisionWithMulligan = 8;

// Compares ids rather than references, so a copy of a card counts as the same card.
bool Holds(const CardList& hand, const CardData& card) {
  return std::ranges::any_of(hand, [&](const CardRef& held) { return held->id == card.id; });
}

CardRef Cheapest(const CardList& cards) {
  const auto found = std::ranges::min_element(cards, {}, [](const auto& c) { return c->mana; });
  return found == cards.end() ? nullptr : *found;
}

CardRef AnyOf(const CardList& cards) {
  return cards.empty() ? nullptr : Random::Pick(cards);
}

// Calls draw anew for each place, so its filter already sees the card just added and no card is
// dealt twice. A null card ends the filling early and leaves the hand short.
template <typename Draw>
void Fill(CardList& hand, std::size_t size, Draw draw) {
  while (hand.size() < size) {
    CardRef card = draw();
    if (!card) return;
    hand.push_back(std::move(card));
  }
}

void ReportMissingLineup() {
  UIOverlayManager::CreateErrorOverlay("Oops, something went wrong when connecting with the rival.",
                                       &SceneLoadingManager::ExitApp);
  if (const auto reports = Find<CrashlyticsKVQ>())
    reports->LogBackendError("Empty rival lineup", "");
}

}  // namespace

void BotAI::RefillHands() {
  DrawCards();
  DrawMagicCards();
}

// Above the starting division an empty hand is filled with the cheapest cards.
void BotAI::DrawCards() {
  const bool picksCheapest = Config::botMulligan && User::userDivision <= kLastDivisionWithMulligan;
  // Both hands are tested before either is filled, so dealing one does not affect the decision
  // about the other.
  const bool dealsPlayers = picksCheapest && cardsinHand.empty();
  const bool dealsMagic = picksCheapest && magicCardsinHand.empty();
  if (dealsPlayers) Fill(cardsinHand, kPlayerCards, [&] { return GetLowestCostCardNotInHand(); });
  if (dealsMagic) {
    Fill(magicCardsinHand, kMagicCards, [&] { return GetLowestCostMagicCardNotInHand(); });
  }
  // A cheapest deal to either hand rules out random player cards in this call. With two player
  // cards and no magic cards held, the magic hand gets its cheapest two and the player hand stays
  // at two.
  if (dealsPlayers || dealsMagic) return;
  Fill(cardsinHand, kPlayerCards, [&] { return AnyOf(DrawablePlayerCards()); });
}

void BotAI::DrawMagicCards() {
  Fill(magicCardsinHand, kMagicCards, [&] { return AnyOf(DrawableMagicCards()); });
}

CardList BotAI::DrawablePlayerCards() const {
  CardList cards = cm->GetRivalLinedUpPlayerCards();
  // Works on a local list, so the lineup itself keeps its cards for later draws.
  std::erase_if(cards, [&](auto& c) { return Holds(cardsinHand, *c) || IsPlayerOnField(c->id); });
  return cards;
}

CardList BotAI::DrawableMagicCards() const {
  CardList cards = cm->GetRivalLinedUpMagicCards();
  std::erase_if(cards, [&](auto& c) { return Holds(magicCardsinHand, *c); });
  return cards;
}

CardRef BotAI::GetLowestCostCardNotInHand() const {
  // A missing or empty lineup is reported as an error, while a lineup whose cards are all in hand
  // or on the field just yields null.
  if (cm && !cm->rivalLineupCards.Empty()) return Cheapest(DrawablePlayerCards());
  ReportMissingLineup();
  return nullptr;
}

CardRef BotAI::GetLowestCostMagicCardNotInHand() const {
  return Cheapest(DrawableMagicCards());
}

void BotAI::RemoveCardFromHand(const CardRef& cd) {
  if (!cd) return;
  // The id is captured by value because cd may refer to an element of the very hand being erased
  // from.
  std::erase_if(cd->isPlayer ? cardsinHand : magicCardsinHand,
                [id = cd->id](const CardRef& held) { return held->id == id; });
}

void BotAI::RemoveAllCardsFromHand() {
  cardsinHand.clear();
  magicCardsinHand.clear();
}

bool BotAI::IsPlayerOnField(int id) const {
  return bm->UserHasPlayerOnField(gm->remotePlayer, id);
}

}  // namespace kv
