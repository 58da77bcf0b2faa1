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

PlayerPurchasable ReadCard(const Json& entry) {
  return {.id = entry["id"].RequiredInt(),
          .price = entry["price"].RequiredInt(),
          .type = static_cast<CardType>(entry["type"].RequiredInt()),
          .max_cards = entry["max_cards"].RequiredInt(),
          .max_cards_price = entry["max_cards_price"].RequiredInt(),
          .blocked = entry["item_blocked"].RequiredInt() != 0,
          .isVideo = entry["videoAD"].Int() != 0};
}

std::string ListIds(const std::vector<PlayerPurchasable>& cards) {
  std::string ids;
  for (const PlayerPurchasable& card : cards) ids += fmt::format("{},", card.id);
  return ids;
}

}  // namespace

void ShopManager::SetShopData(const Json& node) {
  if (!node) return;
  refreshing = false;
  data = node;
  SetBoxes(node["boxes"]);
  SetPlayers(node["cards"]);
  SetCash(node["cash"]);
  timeLeft = timeLeftWhenCreated = node["timer"].RequiredInt();
  timeWhenCreated = Time::RealNow();
  ShopEventManager::ShopDataSetEvent(timeLeft);
}

void ShopManager::SetBoxes(const Json& entries) {
  boxes.clear();
  for (const Json& entry : entries) {
    BoxData box = BoxData::ReadDisplayBox(entry, User::userDivision, entry["cost"].RequiredInt());
    Translater::TranslateBox(box);
    boxes.push_back(std::move(box));
  }
}

void ShopManager::SetPlayers(const Json& entries) {
  players.clear();
  for (const Json& entry : entries) {
    try {
      players.push_back(ReadCard(entry));
    } catch (const ParseError& error) {
      LogError("Error parsing players on shop: {}", error.what());
    }
  }
  Preferences::SetString(kCardsOnSaleKey, ListIds(players));
}

void ShopManager::SetCash(const Json& entries) {
  cash.clear();
  for (const Json& entry : entries) {
    CashPurchasable pack;
    pack.id = entry["id"].RequiredInt();
    pack.name = entry["name"].Text();
    pack.amount = entry["cash"].RequiredInt();
    pack.price = entry["cost"].RequiredInt();
    cash.push_back(std::move(pack));
  }
}

void ShopManager::SetSeenCards() {
  Preferences::SetString(kCardsSeenKey, ListIds(players));
}

bool ShopManager::IsNewItemsInShop() {
  return Preferences::GetString(kCardsSeenKey) != Preferences::GetString(kCardsOnSaleKey);
}

int ShopManager::SecondsSinceRoll() {
  return static_cast<int>(Time::RealNow() - timeWhenCreated);
}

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
