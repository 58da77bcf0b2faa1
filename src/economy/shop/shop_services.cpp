/*
 * Sends the shop's purchases and refreshes to the backend and applies the replies. A purchase
 * binds its own order to its completion, which reads the roll out of the reply, grants what was
 * bought, and then lets ShowRoll store the roll and redraw the screen. The purchase completions
 * finish with RefreshShop, whose reply ends in RefreshShopCB and asks for nothing further. The
 * roll itself is static state of ShopManager, so it is kept even when no shop screen exists.
 */
#include "economy/shop/shop_services.h"

#include <algorithm>

#include "core/areas/area_links.h"
#include "core/cards/collection_manager.h"
#include "core/events/event_manager.h"
#include "core/events/shop_event_manager.h"
#include "core/user/user.h"
#include "economy/rewards/opening_steps.h"
#include "economy/shop/shop_manager.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

Form CardForm(int id, CardRarity rarity, CardType type) {
  return Form()
      .AddField("id", id)
      .AddField("rarity", static_cast<int>(rarity))
      .AddField("type", static_cast<int>(type));
}

// A roll that cannot be read fails its reply, so each reply reads it before it changes anything.
using MaybeRoll = std::optional<ShopManager::Roll>;

// Returns the shop screen, if there is one.
Handle<ShopManager> ShowRoll(MaybeRoll roll) {
  if (roll) ShopManager::KeepShopData(std::move(*roll));
  const auto screen = Find<ShopManager>();
  if (screen) screen->InitItems();
  return screen;
}

// The copies are added before the lookup, so the card returned is the one the collection holds
// after the purchase. Any type other than Player is handled as a magic card.
CardRef AddCopies(int id, CardType type, int amount) {
  CollectionManager& store = *CollectionManager::instance;
  if (type == CardType::Player) {
    store.AddPlayerCardAmout(id, amount);
    return store.GetPlayerById(id);
  }
  store.AddMagicCardAmout(id, amount);
  return store.GetMagicById(id);
}

// The backend sells all the copies that are left when the bundle's request arrives. A copy bought
// since the tile was drawn leaves one fewer, and the roll of that purchase's reply, which comes
// first, says so.
int CopiesOnSale(int id, CardType type, int drawn) {
  // Id and type are matched together, since player and magic cards are looked up separately and
  // may share an id. A tile drawn with 5 copies, one of them bought since, gives 4 here; a card
  // that has left the roll gives the 5 of the tile.
  const auto item = std::ranges::find_if(ShopManager::players, [&](const PlayerPurchasable& each) {
    return each.id == id && each.type == type;
  });
  return item == ShopManager::players.end() ? drawn : item->max_cards;
}

}  // namespace

void ShopServices::BuyCard(int cardID, CardRarity rarity, CardType type) {
  GetService(protocol::shop::kBuyCard, CardForm(cardID, rarity, type),
             Bind(this, &ShopServices::BuyCardCB, CardOrder{cardID, type}));
}

void ShopServices::BuyCardBulk(int cardID, CardRarity rarity, CardType type, int amount) {
  GetService(protocol::shop::kBuyAllCards, CardForm(cardID, rarity, type),
             Bind(this, &ShopServices::BuyCardBulkCB,
                  CardOrder{.id = cardID, .type = type, .amount = amount, .isBundle = true}));
}

// The reply is handled like that of a paid card, with the default amount of 1; wasVideo just keeps
// the screen from showing the card as bought.
void ShopServices::BuyCardVideo(int cardID, CardRarity rarity, CardType type) {
  const CardOrder order{.id = cardID, .type = type, .wasVideo = true};
  GetService(protocol::ads::kCardBuyVideoWatched, CardForm(cardID, rarity, type),
             Bind(this, &ShopServices::BuyCardCB, order));
}

void ShopServices::BuyCardCB(CardOrder order, const Json& response) {
  MaybeRoll roll = ShopManager::ReadShopData(response["Shop"]["shop"]);
  CardRef card;
  if (Succeeded(response)) {
    // This has to come before ShowRoll, which replaces the cards that CopiesOnSale searches with
    // the roll of this very reply.
    const int copies =
        order.isBundle ? CopiesOnSale(order.id, order.type, order.amount) : order.amount;
    card = AddCopies(order.id, order.type, copies);
    RefreshLineupScreen();
    ShopEventManager::CardBoughtEvent(card);
  }
  // A refused purchase gets here too, so the roll and header of its reply are still shown. Its
  // card is empty, which skips ShowCardAsBought below.
  const auto screen = ShowRoll(std::move(roll));
  ShowUserHeader(response["Shop"]["userHeader"]);
  if (card && screen && !order.wasVideo) screen->ShowCardAsBought(*card);
  RefreshShop();
}

void ShopServices::BuyBox(BoxType productID) {
  GetService(protocol::shop::kBuyBox, Form().AddField("type", static_cast<int>(productID)),
             Bind(this, &ShopServices::BuyBoxCB, productID));
}

void ShopServices::BuyOffer(BoxType bt) {
  GetService(protocol::shop::kBuyOffer, {}, Bind(this, &ShopServices::BuyOfferCB, bt));
}

void ShopServices::OpenBoughtBox(const RewardList& rewards, BoxType type) {
  ShopEventManager::BoxBoughtEvent();
  EventManager::OpenBoxEvent(rewards, type);
  ReportOpening("Shop", rewards, type);
}

// The header is drawn again only when the rewards fly into it.
void ShopServices::BuyBoxCB(BoxType type, const Json& response) {
  const Json reply = response["Shop"];
  MaybeRoll roll = ShopManager::ReadShopData(reply["shop"]);
  if (Succeeded(response)) OpenBoughtBox(ReceiveRewards(reply["content"]), type);
  ShowRoll(std::move(roll));
  User::UpdateHeaderData(reply["userHeader"]);
  RefreshLineupScreen();
  RefreshShop();
}

void ShopServices::BuyCash(int id, int amount) {
  GetService(protocol::shop::kBuyCash, Form().AddField("type", id),
             Bind(this, &ShopServices::BuyCashCB, amount));
}

void ShopServices::BuyCashCB(int amount, const Json& response) {
  // Without the Ok status nothing of the reply is used, not even its roll, whereas the card and
  // box replies show theirs after a refusal as well.
  if (!HasStatus(response, StatusCode::Ok)) return;
  MaybeRoll roll = ShopManager::ReadShopData(response["Shop"]["shop"]);
  ShopEventManager::CashBoughtEvent(amount);
  EventManager::UserInfoUpdatedEvent();
  ShowRoll(std::move(roll));
  ShowUserHeader(response["Shop"]["userHeader"]);
  RefreshShop();
}

void ShopServices::RefreshShop() {
  GetService(protocol::shop::kGetUserShop, {}, Bind(this, &ShopServices::RefreshShopCB));
}

void ShopServices::RefreshShopVideo() {
  GetService(protocol::ads::kShopRefreshVideoWatched, {}, Bind(this, &ShopServices::RefreshShopCB));
}

// Serves both the plain and the video refresh. The event goes out only when there is a shop
// screen; a roll that was read is kept either way.
void ShopServices::RefreshShopCB(const Json& response) {
  if (ShowRoll(ShopManager::ReadShopData(response["ADS"]))) ShopEventManager::ShopDidRefreshEvent();
}

namespace {

// The services are looked up when the link is called, not when it is made, so it can be set up
// before any exist. Without them the call does nothing.
[[maybe_unused]] const bool kShopVideoLinked = AreaLinks::Link(AreaLinks::refreshShopWithVideo, [] {
  if (const auto services = Find<ShopServices>()) services->RefreshShopVideo();
});

}  // namespace

}  // namespace kv
