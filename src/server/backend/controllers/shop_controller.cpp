// Shop: what coins and cash buy.
#include "server/backend/controllers/controllers.h"
#include "server/backend/controllers/posted.h"
#include "server/backend/replies/boxes.h"
#include "server/backend/replies/shop.h"
#include "server/backend/rules/shop.h"

namespace kv::server {
namespace {

// Callers pass the result of a purchase, so the buying is over before this body runs and
// PurchaseReply reads the account as it stands afterwards. The content is added to the Shop object
// without replacing it.
Json OpeningReply(const Request& request, const Reward& reward) {
  Json reply = PurchaseReply(request.User(), request.world);
  reply["Shop"]["content"] = RewardJson(reward, request.world.content);
  return reply;
}

// The game looks for this one under "ADS".
Json GetUserShop(Request& request) {
  return {{"ADS", CurrentShopJson(request.User(), request.world)}};
}

// The deal is a template argument, so each one becomes a plain function with the signature the
// action table takes, and both endpoints share one body.
template <CardDeal kDeal>
Json BuyPostedCard(Request& request) {
  // A card is posted as an id and a type. PostedCard resolves the two, and only the id of the card
  // it returns goes on to the purchase.
  BuyCard(request.User(), request.world, PostedCard(request, "id", "type").id, kDeal);
  return PurchaseReply(request.User(), request.world);
}

Json BuyPostedBox(Request& request) {
  return OpeningReply(request, BuyBox(request.User(), request.world, request.form.Int("type")));
}

Json BuyPostedCash(Request& request) {
  BuyCash(request.User(), request.world, request.form.Int("type"));
  return PurchaseReply(request.User(), request.world);
}

// Reads no form field of its own: which offer is bought follows from the user and the world alone.
Json BuyCurrentOffer(Request& request) {
  return OpeningReply(request, BuyOffer(request.User(), request.world));
}

}  // namespace

Actions ShopActions() {
  return {
      {protocol::shop::kGetUserShop, GetUserShop},
      {protocol::shop::kBuyCard, BuyPostedCard<CardDeal::OneCopy>, StatusCode::ErrorBuyPack},
      {protocol::shop::kBuyAllCards, BuyPostedCard<CardDeal::AllCopies>, StatusCode::ErrorBuyPack},
      {protocol::shop::kBuyBox, BuyPostedBox, StatusCode::ErrorBuyPack},
      {protocol::shop::kBuyCash, BuyPostedCash, StatusCode::ErrorBuyPack},
      {protocol::shop::kBuyOffer, BuyCurrentOffer, StatusCode::ErrorBuyPack},
  };
}

}  // namespace kv::server
