// The process-wide half of ShopManager: the roll and its countdown.
#include "core/areas/area_links.h"
#include "core/events/shop_event_manager.h"
#include "core/start_up/start_up_readers.h"
#include "core/translations/translater.h"
#include "core/user/user.h"
#include "economy/shop/shop_manager.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/data/json.h"
#include "platform/data/preferences.h"
#include "platform/data/text.h"

namespace kv {
namespace {

constexpr std::string_view kCardsOnSaleKey = "players_shop";
constexpr std::string_view kCardsSeenKey = "players_shop_seen";

// Every field but videoAD goes through RequiredInt, and ReadCards catches the ParseError card by
// card. The flags item_blocked and videoAD arrive as numbers: any value other than 0 counts as
// true.
PlayerPurchasable ReadCard(const Json& entry) {
  return {.id = entry["id"].RequiredInt(),
          .price = entry["price"].RequiredInt(),
          .type = static_cast<CardType>(entry["type"].RequiredInt()),
          .max_cards = entry["max_cards"].RequiredInt(),
          .max_cards_price = entry["max_cards_price"].RequiredInt(),
          .blocked = entry["item_blocked"].RequiredInt() != 0,
          .isVideo = entry["videoAD"].Int() != 0};
}

// A bad card is left out of the roll; the others are still for sale.
std::vector<PlayerPurchasable> ReadCards(const Json& entries) {
  std::vector<PlayerPurchasable> cards;
  for (const Json& entry : entries) {
    try {
      cards.push_back(ReadCard(entry));
    } catch (const ParseError& error) {
      LogError("Error parsing players on shop: {}", error.what());
    }
  }
  return cards;
}

// Nothing is caught here, unlike in ReadCards: one box whose cost cannot be read fails the whole
// list, and with it the roll. The cash packs are read the same way.
std::vector<BoxPurchasable> ReadBoxes(const Json& entries) {
  std::vector<BoxPurchasable> boxes;
  for (const Json& entry : entries) {
    BoxData box = BoxData::ReadDisplayBox(entry, User::userDivision, entry["cost"].RequiredInt());
    Translater::TranslateBox(box);
    boxes.push_back(std::move(box));
  }
  return boxes;
}

std::vector<CashPurchasable> ReadCashPacks(const Json& entries) {
  std::vector<CashPurchasable> packs;
  for (const Json& entry : entries) {
    packs.push_back({.id = entry["id"].RequiredInt(),
                     .name = entry["name"].Text(),
                     .amount = entry["cash"].RequiredInt(),
                     .price = entry["cost"].RequiredInt()});
  }
  return packs;
}

// A comma follows each id, the last one too: cards 4 and 9 give "4,9,". Order counts, so the same
// cards in another order give a different list.
std::string ListIds(const std::vector<PlayerPurchasable>& cards) {
  std::string ids;
  for (const PlayerPurchasable& card : cards) ids += fmt::format("{},", card.id);
  return ids;
}

// SetPlayers and KeepShopData both replace the cards through here, which keeps the saved id list
// in step with them.
void PutOnSale(std::vector<PlayerPurchasable> cards) {
  ShopManager::players = std::move(cards);
  Preferences::SetString(kCardsOnSaleKey, ListIds(ShopManager::players));
}

}  // namespace

// Everything is read before anything is kept, so that a roll that cannot be read leaves the last
// one whole, with its countdown, rather than a shop that is half the one and half the other.
void ShopManager::SetShopData(const Json& node) {
  if (auto roll = ReadShopData(node)) KeepShopData(std::move(*roll));
}

// An empty node gives nullopt, which callers take as no new roll, while an unreadable one throws.
// No field of the shop is changed here, so a caller can read first and keep the result later.
std::optional<ShopManager::Roll> ShopManager::ReadShopData(const Json& node) {
  if (!node) return std::nullopt;
  return Roll{.data = node,
              .boxes = ReadBoxes(node["boxes"]),
              .players = ReadCards(node["cards"]),
              .cash = ReadCashPacks(node["cash"]),
              .timer = node["timer"].RequiredInt()};
}

void ShopManager::KeepShopData(Roll roll) {
  refreshing = false;
  data = std::move(roll.data);
  boxes = std::move(roll.boxes);
  PutOnSale(std::move(roll.players));
  cash = std::move(roll.cash);
  // timeLeftWhenCreated stays as the fixed base of the countdown; timeLeft is worked out again
  // from it and timeWhenCreated.
  timeLeft = timeLeftWhenCreated = roll.timer;
  timeWhenCreated = Time::RealNow();
  // Raised last, so that listeners find the whole new roll in place.
  ShopEventManager::ShopDataSetEvent(timeLeft);
}

void ShopManager::SetBoxes(const Json& entries) {
  boxes = ReadBoxes(entries);
}

void ShopManager::SetPlayers(const Json& entries) {
  PutOnSale(ReadCards(entries));
}

void ShopManager::SetCash(const Json& entries) {
  cash = ReadCashPacks(entries);
}

// Once the current ids are saved as seen, IsNewItemsInShop returns false until a different list
// goes on sale.
void ShopManager::SetSeenCards() {
  Preferences::SetString(kCardsSeenKey, ListIds(players));
}

bool ShopManager::IsNewItemsInShop() {
  return Preferences::GetString(kCardsSeenKey) != Preferences::GetString(kCardsOnSaleKey);
}

int ShopManager::SecondsSinceRoll() {
  return static_cast<int>(Time::RealNow() - timeWhenCreated);
}

// Worked out from the clock instead of counted down, so a late or skipped call loses no time: with
// 3600 seconds at the start and 40 gone by, timeLeft is 3560. It drops below zero once the time
// has run out.
void ShopManager::SubstractOneSecondToShopTimer() {
  timeLeft = timeLeftWhenCreated - SecondsSinceRoll();
}

namespace {

[[maybe_unused]] const bool kReadsShop = StartUpReaders::Add(
    StartUpPart::Shop,
    [](const Json& response) { ShopManager::SetShopData(response["usuario"]["shop"]); });

}  // namespace

namespace {

[[maybe_unused]] const bool kShopDataLinked =
    AreaLinks::Link(AreaLinks::setShopData, &ShopManager::SetShopData);

}  // namespace

}  // namespace kv
