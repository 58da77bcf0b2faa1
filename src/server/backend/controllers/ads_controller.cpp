// ADS: what watching a video earns.
#include "server/backend/controllers/controllers.h"
#include "server/backend/controllers/posted.h"
#include "server/backend/replies/boxes.h"
#include "server/backend/replies/header.h"
#include "server/backend/replies/shop.h"
#include "server/backend/rules/ads.h"
#include "server/backend/rules/boxes.h"
#include "server/backend/rules/matches.h"
#include "server/backend/rules/shop.h"

namespace kv::server {
namespace {

int Watch(const Request& request, const std::string& placement) {
  return WatchAd(request.User(), request.world.content, placement);
}

// The switches tell the game when a placement is used up for the day.
Json WithSwitches(const Request& request, Json reply) {
  // Read after the action has run, so the view that was just counted already shows in the
  // switches.
  reply["ads_capping"] = AdSwitchesJson(request.User(), request.world.content);
  return reply;
}

// Call this after the account has been changed: the header is built from the account as it stands
// now.
Json HeaderReply(const Request& request) {
  return WithSwitches(request,
                      {{"ADS", {{"userHeader", HeaderJson(request.User(), request.world)}}}});
}

// Videos are chained, and the game applies only the header of the last claim. So a claim over the
// cap, which earns nothing, still brings the header.
Json ClaimHomeVideo(const Request& request, const std::string& placement, int& balance) {
  const auto reward = WatchChainedAd(request.User(), request.world.content, placement);
  // The balance is a reference to the user's own field, so the credit has to come before
  // HeaderReply for the new total to be in the header.
  if (reward) Credit(balance, *reward);
  Json reply = HeaderReply(request);
  // Set on a finished reply, because a thrown refusal would leave here without the header.
  if (!reward) reply["status"] = StatusCode::ErrorWithCustomMessage;
  return reply;
}

Json CoinsVideoWatched(Request& request) {
  return ClaimHomeVideo(request, "coins_vids", request.User().balances.coins);
}

Json CashVideoWatched(Request& request) {
  return ClaimHomeVideo(request, "cash_vids", request.User().balances.cash);
}

// Earns nothing, so it is only counted and never refused.
Json AfterMatchVideoWatched(Request& request) {
  const std::string placement = "after_match_vids";
  // Asking first keeps a placement that is not available from reaching Watch, and the reply is the
  // same either way.
  if (AdAvailable(request.User(), request.world.content, placement)) Watch(request, placement);
  // The empty value turns into an object when the switches are assigned to it, so the reply holds
  // them and nothing else.
  return WithSwitches(request, {});
}

Json MatchRewardVideoWatched(Request& request) {
  // If Watch throws, the match cash stays as it was.
  Watch(request, "win_vids");
  DoubleMatchCash(request.User());
  return HeaderReply(request);
}

Json BoxTimerVideoWatched(Request& request) {
  // A reference into the account, so the shortened wait is kept there. It is found before the view
  // is counted, so a slot id out of range stops the action first.
  BoxSlot& slot = PostedBoxSlot(request);
  ShortenUnlock(request.world, slot, Watch(request, "box_time_vids"));
  Json reply = HeaderReply(request);
  reply["ADS"]["boxes"] = BoxesJson(request.User(), request.world);
  return reply;
}

Json ShopRefreshVideoWatched(Request& request) {
  Watch(request, "shop_vids");
  // The reroll has to come before CurrentShopJson, or the reply would show the old cards.
  RerollCards(request.User(), request.world);
  return WithSwitches(request, {{"ADS", CurrentShopJson(request.User(), request.world)}});
}

Json CardBuyVideoWatched(Request& request) {
  // An unknown card is refused before the video is counted.
  const Card& card = PostedCard(request, "id", "type");
  Watch(request, "buy_card_vids");
  BuyCard(request.User(), request.world, card.id, CardDeal::ForVideo);
  return WithSwitches(request, PurchaseReply(request.User(), request.world));
}

}  // namespace

Actions AdsActions() {
  return {
      {protocol::ads::kCoinsVideoWatched, CoinsVideoWatched},
      {protocol::ads::kCashVideoWatched, CashVideoWatched},
      {protocol::ads::kAfterMatchVideoWatched, AfterMatchVideoWatched},
      {protocol::ads::kMatchRewardVideoWatched, MatchRewardVideoWatched},
      {protocol::ads::kBoxTimerVideoWatched, BoxTimerVideoWatched},
      {protocol::ads::kShopRefreshVideoWatched, ShopRefreshVideoWatched},
      {protocol::ads::kCardBuyVideoWatched, CardBuyVideoWatched, StatusCode::ErrorBuyPack},
  };
}

}  // namespace kv::server
