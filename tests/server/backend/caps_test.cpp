// Balances stop just under what the game reads as "no target": what is paid for arrives whole or
// is refused, and what is free is reported as it was credited.
#include "protocol/stand_in_receipt.h"
#include "server/backend/backend_fixture.h"

namespace kv::server {
namespace {

// The highest amount that a balance may reach: a credit that lands exactly on it is taken, and one
// that would go a single unit past it is not.
constexpr int kCap = 9'999'998;

class BackendCaps : public BackendFixture {
protected:
  Balances Wallet() { return backend->BalancesOf(ann.id); }

  // Uses Post, not Succeeds, because some callers expect a refusal. The data field is itself a
  // JSON text inside the form.
  Reply Reserve(const std::string& action, const std::string& product) {
    return Post("InAPPPurchases/" + action,
                {{"data", Reply{{"orderId", product}}.dump()}, {"ticket", ann.ticket}});
  }

  // The reservation must have succeeded: [] on a const object needs the key to exist.
  Fields Confirmation(const std::string& product, const Reply& reservation) {
    return {{"data", product},
            {"receipt", protocol::StandInReceipt(product, "t1")},
            {"transactionID", "t1"},
            {"referencia", reservation["InAPPPurchases"]["referencia"]}};
  }
};

TEST_F(BackendCaps, APurchaseThatWouldPassTheCapIsRefusedBeforeItsPriceIsTaken) {
  const Reply shop = Succeeds(ann, "Shop/getUserShop")["ADS"];
  const Reply tile = shop["cards"][0];
  const int box = shop["boxes"][0]["id"];
  struct Case {
    const char* what;
    Balances balances;
    const char* route;
    Fields fields;
  };
  const int coins = 1'000'000;
  // Coins and cash are plentiful, so the price cannot be the reason for a refusal. What is short
  // is the room for cash: none, then 10, then 1 in the last two cases.
  for (const Case& test : {
           Case{"cash at the cap", {.coins = coins, .cash = kCap}, "Shop/buyCash", {{"type", "1"}}},
           {"cash just under it",
            {.coins = coins, .cash = kCap - 10},
            "Shop/buyCash",
            {{"type", "1"}}},
           {"a box's cash",
            {.coins = coins, .cash = kCap - 1},
            "Shop/buyBox",
            {{"type", Field(box)}}},
           {"an offer's cash", {.coins = coins, .cash = kCap - 1}, "Shop/buyOffer", {}},
       }) {
    SCOPED_TRACE(test.what);
    backend->SetBalances(ann.id, test.balances);
    // Fails also compares the database before and after, which shows that the price was not taken.
    Fails(kCannotBuy, ann, test.route, test.fields);
  }

  backend->SetBalances(ann.id, {.cash = 100'000});
  backend->SetHolding(ann.id, tile["id"], {.copies = kCap});
  Fails(kCannotBuy, ann, "Shop/buyCard",
        {{"id", Field(tile["id"])}, {"rarity", "4"}, {"type", Field(tile["type"])}});

  // Ann gets exactly the copies and the cash that the upgrade asks for, so only the experience it
  // would add, on top of a full balance, can stop it.
  const Reply card = Succeeds(ann, "Coleccion/getCardInfo", {{"cardID", "102"}, {"cardType", "2"}});
  const Reply level = card["Coleccion"]["cardInfo"][0];
  backend->SetHolding(ann.id, 102, {.level = 1, .copies = level["upgradeCardsReq"]});
  backend->SetBalances(ann.id, {.cash = level["upgradeCost"], .experience = kCap});
  Fails(kRefused, ann, "Coleccion/upgradeCard", {{"cardID", "102"}, {"cardType", "2"}});
}

TEST_F(BackendCaps, ACoinPackThatWouldPassTheCapIsNeitherReservedNorConfirmed) {
  const Pack& pack = content.shop.coinPacks.front();
  const std::string& product = pack.price.product;
  // One coin too many: the pack would bring the balance to kCap + 1. With one coin less, below, it
  // lands on kCap and is reserved.
  backend->SetBalances(ann.id, {.coins = kCap - pack.amount + 1});
  const std::string before = Stored();
  EXPECT_EQ(Reserve("insertTemp", product)["status"], kInvalidPayment);
  EXPECT_EQ(Stored(), before);

  // The balance may grow between the reservation and the confirmation.
  backend->SetBalances(ann.id, {.coins = kCap - pack.amount});
  const Fields paid = Confirmation(product, Reserve("insertTemp", product));
  // Leaves room for 8 coins only, too little for the pack that was reserved when it still fitted.
  backend->SetBalances(ann.id, {.coins = kCap - 8});
  // Not a verdict on the receipt, which would make the game close the purchase with the store.
  Fails(kError, ann, "InAPPPurchases/insertPago", paid);
  EXPECT_EQ(Wallet().coins, kCap - 8);

  // Since it was not marked paid, the same payment is confirmed once there is room.
  backend->SetBalances(ann.id, {.coins = kCap - pack.amount});
  // Sends the very same fields again, with the reference of the first reservation.
  const Reply confirmed = Succeeds(ann, "InAPPPurchases/insertPago", paid);
  EXPECT_EQ(confirmed["InAPPPurchases"]["userHeader"]["coins"], kCap);
}

TEST_F(BackendCaps, AnOfferFromTheStoreThatCouldPassTheCapIsNotReserved) {
  const std::string product = "kickvale.offer.captain";
  // Moves on to the next roll of the shop, where this product is the offer. If the content changes
  // that, the ASSERT stops the test, since the rest depends on it.
  now += content.shop.rollSeconds;
  ASSERT_EQ(Succeeds(ann, "Shop/getUserShop")["ADS"]["offer"]["payment"]["product"], product);
  backend->SetBalances(ann.id, {.cash = kCap - 1});
  const std::string before = Stored();
  EXPECT_EQ(Reserve("insertTempOffer", product)["status"], kInvalidPayment);
  EXPECT_EQ(Stored(), before);
  backend->SetBalances(ann.id, {});
  const Fields paid = Confirmation(product, Reserve("insertTempOffer", product));
  backend->SetBalances(ann.id, {.cash = kCap - 1});
  Fails(kError, ann, "InAPPPurchases/insertPagoOffer", paid);
}

TEST_F(BackendCaps, AFreeRewardAtTheCapReportsOnlyWhatWasCredited) {
  backend->SetBalances(ann.id, {.cash = kCap});
  const Reply box = Succeeds(ann, "Boxes/openBox", {{"id", "1"}, {"type", "2"}})["Boxes"];
  // The cash is cut to nothing, but the box still opens and its cards still arrive.
  EXPECT_EQ(box["content"]["cash"], 0);
  EXPECT_EQ(box["userHeader"]["cash"], kCap);
  EXPECT_FALSE(box["content"]["cards"].empty());

  const Reply win = Play(ann, 1);
  EXPECT_EQ(win["rewardCash"], 0);
  // Only cash is at the cap, so the stars are credited in full.
  EXPECT_EQ(win["rewardStars"], content.starsForAWin);
  EXPECT_EQ(win["userHeader"]["cash"], kCap);

  // A gift that the cap swallows whole is not announced.
  backend->SetBalances(ann.id, {.coins = kCap});
  now += 30 * kDay;
  // StartUp also puts the new ticket into `ann`, which the next request needs.
  StartUp(ann);
  EXPECT_FALSE(Succeeds(ann, "Boxes/refresh")["Boxes"]["userHeader"].contains("reward"));
  EXPECT_EQ(Wallet().coins, kCap);
}

}  // namespace
}  // namespace kv::server
