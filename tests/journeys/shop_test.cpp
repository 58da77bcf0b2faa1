/*
 * Plays the shop through its widgets and, where timing or a refusal matters, through ShopManager
 * and ShopServices directly. VisitShop sets the coins and the cash to start with, purchases change
 * the balances, the collection and the roll on sale, and ExpectInStepWithTheServer compares the
 * outcome with the backend. Other tests put altered data into the client alone, or let time pass
 * until the next roll, and check that tiles and pop-ups follow. SectionManager::canSwipeSection is
 * shared by the pop-ups, so several tests check that it is true again once they have closed.
 */
#include "collection/lineup/line_up_manager.h"
#include "collection/pop_ups/pop_up_player_shop.h"
#include "core/display/display.h"
#include "core/events/event_manager.h"
#include "core/events/shop_event_manager.h"
#include "core/sections/section_manager.h"
#include "economy/economy_fixture.h"
#include "economy/shop/offer_manager.h"
#include "economy/shop/shop_item.h"
#include "economy/shop/shop_manager.h"
#include "economy/shop/shop_services.h"
#include "platform/ui/image.h"
#include "stand_ins/notifications/notification_toast.h"
#include "support/event_recorder.h"
#include "support/stand_in_steps.h"

namespace kv {
namespace {

constexpr int kRollSeconds = 43200;

class Shop : public EconomyTest {
protected:
  // Swaps one member of the current roll and redraws the tiles. The backend is not told, so a test
  // that uses this cannot end with ExpectInStepWithTheServer.
  static void Refill(Json::Member change) {
    ShopManager::SetShopData(ShopManager::data.With(std::move(change)));
    Find<ShopManager>()->InitItems();
  }

  // Ids above 100 become type 2, the magic cards, and the rest type 1. The price of the bundle is
  // derived: 7 copies at 10 give 70.
  static Json CardEntry(int id, int price, int copies = 5) {
    return Json::Object({{"id", id},
                         {"type", id > 100 ? 2 : 1},
                         {"price", price},
                         {"max_cards", copies},
                         {"max_cards_price", copies * price},
                         {"item_blocked", 0}});
  }

  // The reference leads to the card in the collection, so a test can take it before buying and
  // read the new repeatedCount through it afterwards.
  CardRef CardOn(std::string_view tile) { return game.Widget(tile).Get<ShopItem>()->cd; }
};

TEST_F(Shop, OneOfEachKindIsBought) {
  VisitShop(1000, 800);
  game.Run(0.5f);
  game.Screenshot("shop");

  const CardRef card = CardOn("Cards/Tile1");
  const int copies = card->repeatedCount;
  game.Tap("Cards/Tile1");
  game.Tap("BuyOne");
  game.WaitForText("You received " + card->name);
  game.Run(0.5f);
  game.Screenshot("shop_card");
  game.Tap("Body/CardInfo");
  game.Run(0.6f);
  game.Screenshot("shop_card_info");
  game.Tap(*Find<PopUpPlayerShop>()->GetObject().FindChild("Frame/Close"));
  game.Tap("BuyAll");
  game.Widget("Cards/Tile1/SoldOut");
  EXPECT_FALSE(IsShown("CardPopUp"));
  // The tile starts with 20 copies: BuyOne takes one and BuyAll the 19 that are left.
  EXPECT_EQ(card->repeatedCount, copies + 20);

  game.Tap("Offer/Price/Pay");
  SkipThroughOpening();
  EXPECT_FALSE(IsShown("Offer"));
  ExpectInStepWithTheServer();
  game.Screenshot("shop_without_offer");

  ScrollShopToTheEnd();
  game.Tap("Boxes/Tile3");
  EXPECT_FALSE(IsShown("Row/Epic"));
  EXPECT_EQ(TextOf("Row/Legendary/Amount"), "x1");
  game.Run(0.6f);
  game.Screenshot("shop_box");
  game.Tap("BuyBox");
  SkipThroughOpening();
  ExpectInStepWithTheServer();

  game.Tap("CashPacks/Tile2");
  game.Run(0.6f);
  game.Screenshot("shop_cash");
  game.Tap("BuyCash");
  ExpectInStepWithTheServer();
  // The offer costs 90, and the box and the cash pack 800 together, which leaves 110. The cards
  // were paid for in cash and do not count here.
  EXPECT_EQ(User::coins, 1000 - 90 - 600 - 200);
  EXPECT_TRUE(SectionManager::canSwipeSection);
}

TEST_F(Shop, WhatIsTooDearIsNotAskedFor) {
  // One coin short of the offer's 90, and too little cash for even a single copy of the card.
  VisitShop(89, 9);
  game.Tap("Offer/Price/Pay");
  game.WaitForText("Not enough coins");
  game.Tap("NotEnough/Frame/Body/NotNow");

  game.Tap("Cards/Tile1");
  for (const char* button : {"BuyOne", "BuyAll"}) {
    game.Tap(button);
    game.WaitForText("Not enough cash");
    game.Tap("NotEnough/Frame/Close");
  }
  // A tap beside the pop-up closes it together with its veil.
  game.TapAt({20, 20});
  EXPECT_FALSE(IsShown("ShopVeil"));
  // Counts cannot be negative, so a sum of 0 means that none of the three requests was sent.
  EXPECT_EQ(Sent("Shop/buyOffer") + Sent("Shop/buyCard") + Sent("Shop/buyAllCards"), 0);
}

TEST_F(Shop, APriceStopsBeingRedOnceABoxHasBroughtTheCash) {
  ArriveWith(0, 0);
  game.Tap("FreeBox/Open");
  SkipThroughOpening();
  ExpectInStepWithTheServer();
  game.Tap("ShopButton");
  // The shop was first filled with no cash at all, so the colour has to follow the balance that
  // the box changed. The card on the fifth tile is still too dear.
  EXPECT_EQ(game.Widget("Cards/Tile1").Get<ShopItem>()->price->color, kWhite);
  EXPECT_EQ(game.Widget("Cards/Tile5").Get<ShopItem>()->price->color, kUnaffordableColor);
}

TEST_F(Shop, ARefusedPurchaseGivesNothingAndOverlappingOnesTheirOwn) {
  VisitShop(0, 60);
  const CardRef common = CardOn("Cards/Tile1");
  const CardRef rare = CardOn("Cards/Tile3");
  EventRecorder openings(EventManager::OpenBox);
  ShopServices& services = *Find<ShopServices>();
  // Calling the services directly passes by the check that the pop-ups make before asking, so the
  // backend has to refuse. No call waits for the one before, and each reply must be booked for the
  // card it was asked for.
  services.BuyCard(common->id, common->rarity, common->Type());
  services.BuyCard(rare->id, rare->rarity, rare->Type());
  services.BuyCard(rare->id, rare->rarity, rare->Type());
  services.BuyCardBulk(common->id, common->rarity, common->Type(), 19);
  services.BuyCardVideo(rare->id, rare->rarity, rare->Type());
  services.BuyBox(BoxType::MVP);
  services.BuyOffer(BoxType::MVP);
  services.BuyCash(1, 500);
  ExpectInStepWithTheServer();
  EXPECT_EQ(User::cash, 0);
  // Without coins neither the box nor the offer can be paid, so nothing may be opened.
  EXPECT_EQ(openings.Count(), 0);
}

TEST_F(Shop, ABundleBoughtRightAfterOneCopyBringsTheCopiesLeft) {
  VisitShop(0, 1000);
  game.Tap("Cards/Tile1");
  ShopManager& shop = *Find<ShopManager>();
  shop.BuyProduct();
  // No frame runs between the two calls, so the bundle is asked for before the reply to the single
  // copy is in. It must bring 19 copies and not 20, for a total of 20.
  shop.BuyProductBulk();
  ExpectInStepWithTheServer();
  EXPECT_EQ(CardOn("Cards/Tile1")->repeatedCount, 20);
}

TEST_F(Shop, VideosGiveACardAndNewCards) {
  VisitShop(0, 0);
  EXPECT_EQ(TextOf("Cards/Tile6/Buy"), "FREE");
  game.Tap("Cards/Tile6");
  SkipVideo(game);
  // The tile is already sold out, so this tap must neither open a pop-up nor ask for the card
  // again.
  game.Tap("Cards/Tile6/SoldOut");
  EXPECT_EQ(Sent("ADS/CardBuyVideoWatched"), 1);
  EXPECT_FALSE(IsShown("CardPopUp"));
  ExpectInStepWithTheServer();

  game.Tap("Renewal/Refresh");
  // A skipped video was enough for the free card but does not renew the shop. Only the finished
  // one below does, so a single request is counted after two attempts.
  SkipVideo(game);
  EXPECT_TRUE(IsShown("Cards/Tile6/SoldOut"));
  game.Tap("Renewal/Refresh");
  FinishVideo(game);
  EXPECT_FALSE(IsShown("Cards/Tile6/SoldOut"));
  EXPECT_EQ(Sent("ADS/ShopRefreshVideoWatched"), 1);
}

TEST_F(Shop, APopUpNeverShowsAnotherDealThanItsTile) {
  VisitShop(0, 1200);
  Refill({"cards", Json::Array({CardEntry(1, 10)})});
  game.Tap("Cards/Tile1");
  // The same card at the same price keeps its pop-up open, but the bundle must follow the new
  // number of copies: 7 * 10 = 70.
  Refill({"cards", Json::Array({CardEntry(1, 10, 7)})});
  ASSERT_TRUE(IsShown("CardPopUp"));
  EXPECT_EQ(TextOf("BuyAll/Face/Content/Value"), "70");

  // Each round closes the pop-up for another reason: a different card, the same card at a new
  // price, and no card at all. The tap at the end opens it again for the next round, except after
  // the empty roll, which has no tile to tap.
  for (const Json& cards :
       {Json::Array({CardEntry(2, 10)}), Json::Array({CardEntry(2, 11)}), Json::Array({})}) {
    Refill({"cards", cards});
    EXPECT_FALSE(IsShown("CardPopUp"));
    EXPECT_TRUE(SectionManager::canSwipeSection);
    if (cards.Size() > 0) game.Tap("Cards/Tile1");
  }
}

TEST_F(Shop, AShortOrOddRollHidesTheTilesThatItCannotFill) {
  VisitShop(0, 1200);
  // A negative need stands for the highest level: the pop-up then shows "7 / MAX" and a full bar
  // instead of dividing by the need.
  CollectionManager::instance->GetMagicById(101)->repeatedNeededNextLevel = -1;
  CollectionManager::instance->GetMagicById(101)->repeatedCount = 7;
  Refill({"boxes", Json::Array({ShopManager::data["boxes"][0]})});
  Refill({"cash", Json::Array({})});
  // No card has the id 99, so the second tile is hidden while the third entry keeps its place on
  // the third tile. Its price of 1500 is above the 1200 in cash.
  Refill({"cards", Json::Array({CardEntry(1, 10), CardEntry(99, 10), CardEntry(101, 1500)})});
  for (const char* tile :
       {"Cards/Tile2", "Cards/Tile4", "Cards/Tile6", "Boxes/Tile2", "CashPacks/Tile1"}) {
    EXPECT_FALSE(IsShown(tile)) << tile;
  }

  game.Tap("Cards/Tile1");
  game.Tap("CardPopUp/Frame/Close");
  game.Tap("Cards/Tile3");
  const auto price = game.Widget("BuyOne/Face/Content/Value").GetInChildren<Label>();
  EXPECT_EQ(price->text, "1 500");
  EXPECT_EQ(price->color, kUnaffordableColor);
  EXPECT_EQ(TextOf("Body/Copies"), "7 / MAX");
  EXPECT_EQ(game.Widget("Body/Copies/Area/Fill").Get<Image>()->fillAmount, 1);
  game.Run(0.6f);
  game.Screenshot("shop_magic_card");
}

TEST_F(Shop, TheOfferCountsFromItsRollAndIsReplacedWithIt) {
  VisitShop(0, 0);
  // Leaves 3725 seconds, or 1 h 2 min 5 s. Only the hour is compared below, so a few frames more
  // or less do not matter.
  Pass(kRollSeconds - 3725);
  Find<ShopManager>()->InitItems();
  EXPECT_EQ(TextOf("Titles/TimeLeft").substr(0, 3), "1h ");
  EXPECT_EQ(TextOf("Renewal/TimeLeft").substr(0, 3), "1h ");
  EXPECT_EQ(game.Widget("Offer/Items").ChildCount(), 3);

  Pass(3725);
  EXPECT_EQ(game.Widget("Offer/Items").ChildCount(), 5);
  EXPECT_EQ(TextOf("PayInStore"), "€2.99");
  // The reminder of the new roll covers the header for a while.
  game.Run(NotificationToast::kSeconds);
  game.Screenshot("offer");
  game.Tap(game.Widget("Offer/Items").Child(2));
  EXPECT_TRUE(game.Shows("500 - 700"));
  // A box inside an offer can be looked into but not bought by itself.
  EXPECT_FALSE(IsShown("BuyBox"));
  game.Run(0.6f);
  game.Screenshot("offer_box");
  game.Tap("ShopBoxPopUp/Frame/Close");

  Pass(kRollSeconds);
  EXPECT_TRUE(IsShown("BigOfferItem(Clone)"));
  game.Run(NotificationToast::kSeconds);
  game.Screenshot("offer_single");
}

TEST_F(Shop, AnOffersBoxGoesWithItsOffer) {
  VisitShop(0, 0);
  game.Tap(game.Widget("Offer/Items").Child(0));
  // Filling the shop again with the same offer must not close the pop-up; only the next roll,
  // which replaces the offer, takes it away.
  Find<ShopManager>()->InitItems();
  EXPECT_TRUE(IsShown("ShopBoxPopUp"));
  // That box guarantees rare cards and nothing rarer: no row promises "x0".
  EXPECT_EQ(TextOf("Row/Rare/Amount"), "x6");
  EXPECT_FALSE(IsShown("Row/Epic"));
  EXPECT_FALSE(IsShown("Row/Legendary"));
  Pass(kRollSeconds);
  EXPECT_FALSE(IsShown("ShopBoxPopUp"));
  EXPECT_FALSE(IsShown("ShopVeil"));
  EXPECT_TRUE(SectionManager::canSwipeSection);
}

TEST_F(Shop, TheWayToTheCashLeadsThereInAnyWindow) {
  ArriveWith(0, 0);
  // The shapes are 4:3 and 20:9, so a scroll distance that fits one window would miss the cash in
  // the other.
  for (const auto& [name, size] :
       {std::pair{"tall", Vec2(1024, 768)}, {"wide", Vec2(2400, 1080)}}) {
    game.ResizeWindow(size);
    game.Frames(2);
    EventManager::BuyCashEvent();
    game.Run(3);
    EXPECT_TRUE(game.CanTap(game.Widget("CashPacks/Tile1/Buy")));
    game.Screenshot(std::string("shop_") + name);
    game.Drag({640, 100}, {640, 620});
    game.PressKey(Key::Back);
  }
}

TEST_F(Shop, ABadOfferItemIsSkipped) {
  VisitShop(0, 0);
  const Json offer = OfferManager::data;
  // The unreadable item comes first, so the box shown after it proves that the rest of the offer
  // is still read.
  const Json items = Json::Array({Json::Object({}), offer["items"][0]});
  Refill({"offer", offer.With({"items", items})});
  EXPECT_TRUE(game.HasLogged("Error parsing offers on shop: "));
  EXPECT_EQ(game.Widget("Offer/Items").ChildCount(), 2);
  EXPECT_TRUE(game.Shows("MVP Box"));
}

// The backend has done its part all the same; the next roll and header that come put the game in
// step with it.
TEST_F(Shop, AReplyWhoseRollCannotBeReadChangesNothing) {
  VisitShop(200, 50);
  const CardRef card = CardOn("Cards/Tile1");
  const int copies = card->repeatedCount;
  const int onSale = ShopManager::players.at(0).max_cards;
  const EventRecorder cards(ShopEventManager::CardBought);
  const EventRecorder boxes(ShopEventManager::BoxBought);
  const EventRecorder cash(ShopEventManager::CashBought);
  const EventRecorder rolls(ShopEventManager::ShopDataSet);
  const EventRecorder openings(EventManager::OpenBox);
  // Purchases answer with the roll in "Shop", refreshes with the roll alone in "ADS".
  const auto breakRoll = [this](const std::string& action, const char* member) {
    game.Network().RewriteNext(action, [member](const Json& reply) {
      const bool isRefresh = std::string_view(member) == "ADS";
      const Json shop = isRefresh ? reply["ADS"] : reply["Shop"]["shop"];
      const Json broken = shop.With({"timer", "soon"});
      return isRefresh ? reply.With({"ADS", broken})
                       : reply.With({"Shop", reply["Shop"].With({"shop", broken})});
    });
  };
  game.ExpectFailure(R"("timer" must be an integer)");
  ShopServices& services = *Find<ShopServices>();
  breakRoll("Shop/buyCard", "Shop");
  services.BuyCard(card->id, card->rarity, card->Type());
  breakRoll("Shop/buyCash", "Shop");
  services.BuyCash(1, 500);
  breakRoll("Shop/buyBox", "Shop");
  services.BuyBox(BoxType::MVP);
  breakRoll("Shop/getUserShop", "ADS");
  services.RefreshShop();
  game.Run(0.5f);

  EXPECT_EQ(card->repeatedCount, copies);
  EXPECT_EQ(ShopManager::players.at(0).max_cards, onSale);
  EXPECT_EQ(std::pair(User::coins, User::cash), std::pair(200, 50));
  // One line for each of the four spoiled replies, so none was dropped in silence.
  EXPECT_EQ(std::ranges::count_if(game.LogLines(),
                                  [](const std::string& line) {
                                    return line.find("\"timer\"") != std::string::npos;
                                  }),
            4);
  EXPECT_EQ(cards.Count() + boxes.Count() + cash.Count() + rolls.Count() + openings.Count(), 0);
}

TEST_F(Shop, PurchasesAreBookedEvenWhenTheScreensAreGone) {
  VisitShop(200, 50);
  // Has to be read while the tile still exists, as the shop's object is destroyed below.
  const CardRef card = CardOn("Cards/Tile1");
  ShopServices& services = *Find<ShopServices>();
  Find<ShopManager>()->GetObject().Destroy();
  LineUpManager::instance->GetObject().Destroy();
  // Lets the destruction take effect before anything is bought.
  game.Frames();

  services.BuyCard(card->id, card->rarity, card->Type());
  services.BuyCash(1, 500);
  services.BuyBox(BoxType::MVP);
  SkipThroughOpening();
  ExpectInStepWithTheServer();
  EXPECT_EQ(User::coins, 200 - 40 - 80);
  EXPECT_EQ(ShopManager::players.at(0).max_cards, 19);
}

}  // namespace
}  // namespace kv
