#include "protocol/stand_in_receipt.h"
#include "server/backend/backend_fixture.h"

namespace kv::server {
namespace {

class BackendShop : public BackendFixture {
protected:
  Reply Shop() { return Succeeds(ann, "Shop/getUserShop")["ADS"]; }
  Balances Wallet() { return backend->BalancesOf(ann.id); }

  int CopiesOf(const Reply& tile) {
    return backend->HoldingOf(ann.id, tile.at("id")).value_or(Holding{}).copies;
  }

  static Fields Buying(const Reply& tile) {
    return {{"id", Field(tile.at("id"))}, {"rarity", "4"}, {"type", Field(tile.at("type"))}};
  }

  static Fields Order(const std::string& product) {
    return {{"data", Reply{{"orderId", product}}.dump()}};
  }

  // The form that confirms a new reservation.
  Fields Reserve(const std::string& action, const std::string& product,
                 const std::string& transaction) {
    Reply reply = Succeeds(ann, "InAPPPurchases/" + action, Order(product));
    return {{"data", product},
            {"receipt", protocol::StandInReceipt(product, transaction)},
            {"transactionID", transaction},
            {"referencia", reply["InAPPPurchases"]["referencia"]}};
  }
};

TEST_F(BackendShop, ARollStaysUntilItsTimerEnds) {
  Reply first = Shop();
  now += first["timer"].get<int>() - 1;
  EXPECT_EQ(Shop()["cards"], first["cards"]);
  EXPECT_EQ(Shop()["timer"], 1);
  ++now;
  Fails(kCannotBuy, ann, "Shop/buyOffer");
  EXPECT_NE(Shop()["cards"], first["cards"]);
  EXPECT_EQ(Shop()["timer"], first["timer"]);
}

TEST_F(BackendShop, CardsCostWhatTheTileSaidUntilTheyAreSoldOut) {
  Reply tile = Shop()["cards"][0];
  backend->SetBalances(ann.id, {.cash = tile["price"].get<int>() - 1});
  Fails(kCannotBuy, ann, "Shop/buyCard", Buying(tile));
  backend->SetBalances(ann.id, {.cash = 5000});
  Fails(kCannotBuy, ann, "Shop/buyCard", {{"id", "48"}, {"type", "1"}});

  Reply rest = Succeeds(ann, "Shop/buyCard", Buying(tile))["Shop"]["shop"]["cards"][0];
  EXPECT_EQ(CopiesOf(tile), 1);
  Reply after = Succeeds(ann, "Shop/buyAllCards", Buying(tile))["Shop"];
  EXPECT_EQ(CopiesOf(tile), 1 + rest["max_cards"].get<int>());
  EXPECT_EQ(after["userHeader"]["cash"],
            5000 - tile["price"].get<int>() - rest["max_cards_price"].get<int>());
  EXPECT_EQ(after["shop"]["cards"][0]["item_blocked"], 1);
  Fails(kCannotBuy, ann, "Shop/buyCard", Buying(tile));
  Fails(kCannotBuy, ann, "Shop/buyAllCards", Buying(tile));
}

TEST_F(BackendShop, OnlyTheVideoCardIsGivenForAVideoAndOnlyOnce) {
  Reply cards = Shop()["cards"];
  ASSERT_EQ(cards.back()["videoAD"], 1);
  Fails(kCannotBuy, ann, "ADS/CardBuyVideoWatched", Buying(cards.front()));
  Fails(kCannotBuy, ann, "Shop/buyAllCards", Buying(cards.back()));

  const Balances before = Wallet();
  Reply reply = Succeeds(ann, "ADS/CardBuyVideoWatched", Buying(cards.back()));
  EXPECT_EQ(BalancesIn(reply["Shop"]["userHeader"]), before);
  EXPECT_EQ(CopiesOf(cards.back()), 1);
  Fails(kCannotBuy, ann, "ADS/CardBuyVideoWatched", Buying(cards.back()));
}

TEST_F(BackendShop, CoinsBuyBoxesCashAndTheOffer) {
  Reply shop = Shop();
  const auto buy = [&](const std::string& route, const Fields& fields, int price) {
    backend->SetBalances(ann.id, {.coins = price - 1});
    Fails(kCannotBuy, ann, route, fields);
    backend->SetBalances(ann.id, {.coins = price});
    Reply reply = Succeeds(ann, route, fields)["Shop"];
    EXPECT_EQ(BalancesIn(reply["userHeader"]), Wallet());
    EXPECT_EQ(Wallet().coins, 0);
    return reply;
  };

  buy("Shop/buyCash", {{"type", "2"}}, shop["cash"][1]["cost"]);
  EXPECT_EQ(shop["cash"][1]["cash"], Wallet().cash);
  Reply box =
      buy("Shop/buyBox", {{"type", Field(shop["boxes"][2]["id"])}}, shop["boxes"][2]["cost"]);
  EXPECT_EQ(box["content"]["cash"], Wallet().cash);
  EXPECT_EQ(content.cards.At(box["content"]["cards"].back()["id"]).rarity, CardRarity::Legendary);
  Reply offer = buy("Shop/buyOffer", {}, shop["offer"]["payment"]["amount"]);
  EXPECT_EQ(offer["content"]["cash"], Wallet().cash);
  EXPECT_GT(offer["content"]["cash"], shop["offer"]["items"][1]["amount"]);
  EXPECT_FALSE(offer["shop"].contains("offer"));

  backend->SetBalances(ann.id, {.coins = 5000});
  Fails(kCannotBuy, ann, "Shop/buyOffer");
  Fails(kCannotBuy, ann, "Shop/buyBox", {{"type", "10"}});
  Fails(kCannotBuy, ann, "Shop/buyCash", {{"type", "4"}});
}

TEST_F(BackendShop, AStoreTransactionIsCreditedOnceToTheUserWhoReservedIt) {
  const Pack& pack = content.shop.coinPacks.front();
  const std::string& product = pack.price.product;
  const std::string& dearer = content.shop.coinPacks.back().price.product;
  const std::string confirm = "InAPPPurchases/insertPago";
  const int coins = Wallet().coins;
  const Fields paid = Reserve("insertTemp", product, "t1");
  const auto altered = [&](const Fields& changes) {
    Fields fields = paid;
    fields.insert(fields.end(), changes.begin(), changes.end());
    return fields;
  };

  Fails(kInvalidPayment, ann, "InAPPPurchases/insertTemp", Order("unknown"));
  Fails(kInvalidPayment, Register("Bob"), confirm, paid);
  Fails(kInvalidPayment, ann, "InAPPPurchases/insertPagoOffer", paid);
  Fails(kInvalidPayment, ann, confirm, altered({{"receipt", "forged"}}));
  Fails(kInvalidPayment, ann, confirm, altered({{"referencia", "forged"}}));
  Fails(kInvalidPayment, ann, confirm,
        altered({{"data", dearer}, {"receipt", protocol::StandInReceipt(dearer, "t1")}}));
  for (int sent = 0; sent < 2; ++sent) {
    Restart();
    EXPECT_EQ(Succeeds(ann, confirm, paid)["InAPPPurchases"]["userHeader"]["coins"],
              coins + pack.amount);
  }
  Fails(kInvalidPayment, ann, confirm, Reserve("insertTemp", product, "t1"));
  Fails(kInvalidPayment, ann, confirm,
        altered({{"transactionID", "t2"}, {"receipt", protocol::StandInReceipt(product, "t2")}}));
}

TEST_F(BackendShop, StandInReceiptsNeedTheServersConsent) {
  const std::string& product = content.shop.coinPacks.front().price.product;
  const Fields paid = Reserve("insertTemp", product, "t1");
  options.acceptStandInReceipts = false;
  Restart();
  Fails(kInvalidPayment, ann, "InAPPPurchases/insertTemp", Order(product));
  Fails(kInvalidPayment, ann, "InAPPPurchases/insertPago", paid);
}

TEST_F(BackendShop, AnOfferPaidInTheStoreArrivesEvenAfterItHasEnded) {
  const std::string product = "kickvale.offer.captain";
  Fails(kInvalidPayment, ann, "InAPPPurchases/insertTempOffer", Order(product));
  now += content.shop.rollSeconds;
  ASSERT_EQ(Shop()["offer"]["payment"]["product"], product);
  Fails(kCannotBuy, ann, "Shop/buyOffer");
  const Fields paid = Reserve("insertTempOffer", product, "t1");
  now += content.shop.rollSeconds;
  const Reply nextOffer = Shop()["offer"];

  backend->SetBalances(ann.id, {});
  Fails(kInvalidPayment, ann, "InAPPPurchases/insertPago", paid);
  Reply reward = Succeeds(ann, "InAPPPurchases/insertPagoOffer",
                          paid)["InAPPPurchases"]["content"]["boxContent"];
  Succeeds(ann, "InAPPPurchases/insertPagoOffer", paid);
  EXPECT_GT(reward["coins"], 0);
  EXPECT_EQ(Wallet(), (Balances{.coins = reward["coins"], .cash = reward["cash"]}));
  EXPECT_EQ(Shop()["offer"], nextOffer);
}

TEST_F(BackendShop, VideosPayUpToTheirDailyCapAndForTheOneAlreadyPlaying) {
  const AdPlacement& ad = content.ads.at("coins_vids");
  backend->SetBalances(ann.id, {});
  Fails(kRefused, ann, "ADS/CashVideoWatched");
  for (int watched = 1; watched <= ad.dailyCap + 1; ++watched) {
    Reply reply = Succeeds(ann, "ADS/CoinsVideoWatched");
    EXPECT_EQ(reply["ADS"]["userHeader"]["coins"], watched * ad.reward);
    EXPECT_EQ(reply["ads_capping"]["coins_vids"]["active"], watched < ad.dailyCap ? 1 : 0);
  }
  Fails(kRefused, ann, "ADS/CoinsVideoWatched");
  EXPECT_EQ(Post("ADS/CoinsVideoWatched", {{"ticket", ann.ticket}})["ADS"]["userHeader"]["coins"],
            (ad.dailyCap + 1) * ad.reward);
  now += kDay;
  EXPECT_EQ(Succeeds(ann, "Boxes/refresh")["ads_capping"]["coins_vids"]["active"], 1);
}

TEST_F(BackendShop, EveryVideoIsRefusedWhileItsPlacementIsOffAndOnceItIsUsedUp) {
  Play(ann, 1);
  Succeeds(ann, "Boxes/startUnlock", {{"id", "1"}, {"type", "1"}});
  // How many videos pay with a daily cap of 2.
  constexpr int kCapped = 2;
  constexpr int kOnce = 1;
  constexpr int kUncapped = -1;  // The video box limits them by resting once it is full.
  struct Video {
    std::string placement;
    std::string route;
    Fields fields;
    int paid;
    int refusal = kRefused;
  };
  const std::vector<Video> videos{
      {"buy_card_vids", "ADS/CardBuyVideoWatched", Buying(Shop()["cards"].back()), kOnce,
       kCannotBuy},
      {"win_vids", "ADS/MatchRewardVideoWatched", {}, kOnce},
      // A home video is paid once past its cap, for the one that was playing when it was reached.
      {"coins_vids", "ADS/CoinsVideoWatched", {}, kCapped + 1},
      {"box_time_vids", "ADS/BoxTimerVideoWatched", {{"id", "1"}}, kCapped},
      {"shop_vids", "ADS/ShopRefreshVideoWatched", {}, kCapped},
      {"box_vids", "Boxes/videoSeen", {}, kUncapped},
  };
  for (const Video& video : videos) {
    SCOPED_TRACE(video.route);
    backend->OverrideAd(video.placement, "active", 0);
    Fails(video.refusal, ann, video.route, video.fields);
    backend->OverrideAd(video.placement, "active", 1);
    backend->OverrideAd(video.placement, "daily_cap", kCapped);
    for (int paid = 0; paid < std::max(video.paid, 1); ++paid) {
      Succeeds(ann, video.route, video.fields);
    }
    if (video.paid != kUncapped) Fails(video.refusal, ann, video.route, video.fields);
  }
}

TEST_F(BackendShop, AClockSetBackOverMidnightStartsNoCapAfresh) {
  const std::int64_t midnight = now;
  now += 10;
  for (int watched = 0; watched < content.ads.at("shop_vids").dailyCap; ++watched) {
    Succeeds(ann, "ADS/ShopRefreshVideoWatched");
  }
  for (const std::int64_t moment : {midnight - 10, midnight + 20}) {
    now = moment;
    Fails(kRefused, ann, "ADS/ShopRefreshVideoWatched");
  }
  now = midnight + kDay;
  Succeeds(ann, "ADS/ShopRefreshVideoWatched");
}

TEST_F(BackendShop, AVideoDoublesTheCashOfAWinOnce) {
  Play(ann, -1);
  Fails(kRefused, ann, "ADS/MatchRewardVideoWatched");
  backend->SetBalances(ann.id, {});
  const int cash = Play(ann, 1)["rewardCash"];
  EXPECT_EQ(Succeeds(ann, "ADS/MatchRewardVideoWatched")["ADS"]["userHeader"]["cash"], 2 * cash);
  Fails(kRefused, ann, "ADS/MatchRewardVideoWatched");
}

TEST_F(BackendShop, AVideoChangesTheCardsButBringsNoBoughtOfferBack) {
  Reply before = Succeeds(ann, "Shop/buyOffer")["Shop"]["shop"];
  Reply after = Succeeds(ann, "ADS/ShopRefreshVideoWatched")["ADS"];
  EXPECT_NE(after["cards"], before["cards"]);
  EXPECT_FALSE(after.contains("offer"));
  EXPECT_EQ(Shop(), after);
}

}  // namespace
}  // namespace kv::server
