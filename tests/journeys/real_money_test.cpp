/*
 * Plays purchases paid with real money from the tap in the shop to the credited coins. The store
 * dialog waits for a confirmation, the game reports the purchase to the backend, and LocalStore
 * keeps it pending until it is credited or refused for good. Tests break this chain at one step
 * with a failed, held or replaced reply. ArriveHome then starts the game again, which is when a
 * purchase still pending gets its next chance.
 */
#include "core/analytics/analytic_shop_event_manager.h"
#include "core/events/event_manager.h"
#include "core/sections/section_manager.h"
#include "economy/economy_fixture.h"
#include "economy/shop/iap_manager.h"
#include "stand_ins/store/local_store.h"
#include "support/event_recorder.h"

namespace kv {
namespace {

constexpr int kRollSeconds = 43200;
constexpr char kPaymentError[] = "The payment could not be completed.";

class RealMoney : public EconomyTest {
protected:
  void TapCoinPack() {
    VisitShop(0, 0);
    ScrollShopToTheEnd();
    game.Tap("CoinPacks/Tile2");
  }

  // The offer of the first roll is sold for coins. Only after a whole roll of 43200 seconds,
  // twelve hours, does the one with a store price take its place.
  void TapOffer() {
    VisitShop(0, 0);
    Pass(kRollSeconds);
    game.Tap("PayInStore");
  }

  void Confirm() {
    game.Tap("Store/Frame/Body/Confirm");
    game.Frames(3);
  }

  static std::size_t Pending() { return LocalStore::PendingPurchases().size(); }
};

TEST_F(RealMoney, ACoinPackIsCreditedOnlyWhenConfirmed) {
  EventRecorder tracked(AnalyticShopEventManager::CoinsBought);
  TapCoinPack();
  game.WaitForText("Nothing is charged");
  game.Run(0.6f);
  game.Screenshot("store_dialog");
  game.Tap("Store/Frame/Body/Cancel");
  // Cancelling must leave no trace: nothing is reported to the backend, and the sections can be
  // swiped again.
  EXPECT_EQ(Sent("InAPPPurchases/insertPago"), 0);
  EXPECT_TRUE(SectionManager::canSwipeSection);

  game.Tap("CoinPacks/Tile2");
  Confirm();
  const SentRequest confirmation = game.Network().Last("InAPPPurchases/insertPago");
  EXPECT_EQ(confirmation.form.Find("localizedPrice"),
            confirmation.reply["InAPPPurchases"]["price"].Text());
  EXPECT_EQ(User::coins, 600);
  EXPECT_EQ(tracked.Count(), 1);
  EXPECT_EQ(Pending(), 0);
  ExpectInStepWithTheServer();
}

TEST_F(RealMoney, AnOfferOpensLikeABox) {
  TapOffer();
  game.WaitForText("Nothing is charged");
  EXPECT_EQ(TextOf("Store/Frame/Body/Product/Name"), "Captain's Bundle");
  game.Run(0.6f);
  game.Screenshot("store_dialog_offer");
  Confirm();
  SkipThroughOpening();
  ExpectInStepWithTheServer();
  EXPECT_EQ(User::coins, 400);
  EXPECT_FALSE(IsShown("Offer"));
}

TEST_F(RealMoney, ALostConfirmationIsMadeGoodAtTheNextStartEvenAfterTheOfferHasEnded) {
  TapOffer();
  game.Network().FailNext("InAPPPurchases/insertPagoOffer");
  Confirm();
  game.AcceptOverlay("Service unavailable");
  EXPECT_EQ(Pending(), 1);

  game.GetClock().Advance(kRollSeconds);
  // Emptied by hand, so that crediting the pending purchase cannot lean on the offer product
  // remembered from before the restart.
  IAPManager::offerProduct.reset();
  game.ArriveHome();
  SkipThroughOpening();
  ExpectInStepWithTheServer();
  EXPECT_EQ(User::coins, 400);
  EXPECT_EQ(Pending(), 0);
}

TEST_F(RealMoney, AConfirmationWhoseReplyWasLostIsCreditedOnce) {
  TapOffer();
  game.Network().Hold("InAPPPurchases/insertPagoOffer");
  Confirm();
  // Initialising again while the confirmation is still under way must not send it twice, so the
  // count stays at 1.
  Find<IAPManager>()->InitializePurchasing();
  EXPECT_EQ(Sent("InAPPPurchases/insertPagoOffer"), 1);

  EventRecorder openings(EventManager::OpenBox);
  game.ArriveHome();
  game.Network().Release("InAPPPurchases/insertPagoOffer");
  ExpectInStepWithTheServer();
  // The restart reports the same purchase a second time, yet the coins end at 400 and not at 800.
  EXPECT_EQ(Sent("InAPPPurchases/insertPagoOffer"), 2);
  EXPECT_EQ(User::coins, 400);
  EXPECT_EQ(openings.Count(), 0);
  EXPECT_EQ(Pending(), 0);
}

TEST_F(RealMoney, ARefusalEndsAPurchaseButMaintenanceDoesNot) {
  game.Network().AnswerNext("InAPPPurchases/insertTemp", "{}");
  TapCoinPack();
  game.AcceptOverlay("Service unavailable");
  game.Network().AnswerNext("InAPPPurchases/insertTemp", R"({"status":-6001})");
  game.Tap("CoinPacks/Tile2");
  game.AcceptOverlay(kPaymentError);
  EXPECT_FALSE(IsShown("Store"));

  EventRecorder tracked(AnalyticShopEventManager::CoinsBought);
  // The final refusal comes first because it leaves nothing pending. In the other order the
  // purchase kept after -1 could still be counted when 0 is expected.
  for (const auto& [reply, pending] :
       {std::pair{R"({"status":-6001})", 0}, {R"({"status":-1})", 1}}) {
    game.Network().AnswerNext("InAPPPurchases/insertPago", reply);
    game.Tap("CoinPacks/Tile2");
    Confirm();
    game.AcceptOverlay(kPaymentError);
    EXPECT_EQ(Pending(), pending);
  }
  EXPECT_EQ(tracked.Count(), 0);
}

// The coins bought may no longer fit by the time the store has charged for them.
TEST_F(RealMoney, APurchaseThatWouldPassTheCapWaitsWithTheStoreUntilThereIsRoom) {
  constexpr int kNearTheCap = 9'999'900;
  TapCoinPack();
  // Changed while the dialog is open: the pack still fitted when it was tapped, but 9,999,900 and
  // its 600 coins would make 10,000,500.
  game.GetBackend().SetBalances(user, {.coins = kNearTheCap});
  Confirm();
  game.AcceptOverlay(kPaymentError);
  game.AcceptOverlay("Service unavailable");
  EXPECT_EQ(Pending(), 1);
  EXPECT_EQ(game.GetBackend().BalancesOf(user).coins, kNearTheCap);

  // Empty balances make room, so the next start can credit the waiting purchase: 0 + 600.
  game.GetBackend().SetBalances(user, {});
  game.ArriveHome();
  ExpectInStepWithTheServer();
  EXPECT_EQ(User::coins, 600);
  EXPECT_EQ(Pending(), 0);
}

TEST_F(RealMoney, ProductsGetTheirPricesAtEveryStartUpAndTheOfferByItself) {
  ArriveWith(0, 0);
  const auto purchases = Find<IAPManager>();
  // The entries carry no price, so the one expected below has to come from the store.
  purchases->SetProducts(
      Json::Parse(R"([{"id":1,"product":"kickvale.coins.small","nombre":"A","packs":5}])"), {});
  EXPECT_EQ(IAPManager::products.at(0).localizedPriceString, "€0.99");
  EXPECT_FALSE(game.HasLogged("Reinitialize Purchasing"));

  purchases->SetProducts(Json::Array({}),
                         Json::Parse(R"({"type":3,"id":5,"product":"kickvale.offer.captain"})"));
  EXPECT_EQ(IAPManager::offerProduct.value().localizedPriceString, "€2.99");
}

}  // namespace
}  // namespace kv
