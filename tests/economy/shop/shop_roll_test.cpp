/*
 * Gives ShopManager whole shop rolls as JSON and checks what its static lists, countdown and saved
 * card ids hold afterwards. A bad card is dropped by itself, whereas a bad timer, box or cash
 * offer makes SetShopData throw and keep the previous roll. The countdown follows the stage's
 * clock from the moment a roll arrives, and ShopDataSet is raised for each roll accepted.
 */
#include <gtest/gtest.h>

#include "core/events/shop_event_manager.h"
#include "economy/shop/shop_manager.h"
#include "platform/data/preferences.h"
#include "platform/data/text.h"
#include "support/event_recorder.h"
#include "support/stage.h"

namespace kv {
namespace {

Json Card(int id) {
  return Json::Parse(
             R"({"price": 5, "type": 1, "max_cards": 3, "max_cards_price": 15, "item_blocked": 0})")
      .With({"id", id});
}

Json Roll(std::vector<Json> cards) {
  return Json::Parse(R"({"timer": 100, "cash": [{"id": 1, "name": "Wad", "cash": 500, "cost": 20}],
      "boxes": [{"id": 8, "cost": 70, "num_cards": 6, "cash_min": 10, "cash_max": 50}]})")
      .With({"cards", Json::Array(std::move(cards))});
}

TEST(ShopRoll, SkipsABadCardAndCountsDownFromItsArrival) {
  Stage stage;
  const EventRecorder announced(ShopEventManager::ShopDataSet);
  stage.GetClock().Advance(30);
  // Card 2 has a price that is no number and is skipped with a log entry, so cards 1 and 3 become
  // players[0] and players[1].
  ShopManager::SetShopData(Roll({Card(1).With({"videoAD", "1"}), Card(2).With({"price", "x"}),
                                 Card(3).With({"item_blocked", 2})}));
  // An empty object changes nothing and raises no event, as the single call recorded at the end
  // shows.
  ShopManager::SetShopData({});

  ASSERT_EQ(ShopManager::players.size(), 2);
  EXPECT_TRUE(ShopManager::players[0].isVideo && !ShopManager::players[0].blocked);
  EXPECT_TRUE(ShopManager::players[1].blocked && !ShopManager::players[1].isVideo);
  EXPECT_TRUE(stage.HasLogged("Error parsing players on shop: "));
  EXPECT_EQ(ShopManager::boxes.at(0).possibleCashPrize, "10 - 50");
  EXPECT_EQ(ShopManager::boxes.at(0).coinsPrice, 70);
  EXPECT_EQ(ShopManager::cash.at(0).amount, 500);

  stage.GetClock().Advance(10.9);
  // The time left is worked out from the clock, not lowered by one: 100 - 10.9 = 89.1, which is
  // rounded up to 90.
  ShopManager::SubstractOneSecondToShopTimer();
  EXPECT_EQ(ShopManager::timeLeft, 90);
  EXPECT_THROW(ShopManager::SetShopData(Roll({}).With({"timer", "soon"})), ParseError);
  EXPECT_EQ(announced.Calls(), std::vector{std::tuple(100)});
}

TEST(ShopRoll, ThatCannotBeReadLeavesTheLastOneWhole) {
  Stage stage;
  const EventRecorder announced(ShopEventManager::ShopDataSet);
  ShopManager::SetShopData(Roll({Card(1), Card(2)}));
  // Set by hand so that a failed roll can be seen to leave it alone.
  ShopManager::refreshing = true;
  const Json sold = Json::Array({Card(3)});
  // Each text breaks at another place: no timer, a box without its cost, a cash offer with a cost
  // that is no number. The parts that can be read, the sold card among them, must not be stored
  // either.
  const char* const broken[] = {
      R"({"boxes": [], "cash": []})",
      R"({"timer": 5, "boxes": [{"id": 9, "num_cards": 6}], "cash": []})",
      R"({"timer": 5, "boxes": [], "cash": [{"id": 2, "name": "Pile", "cash": 900, "cost": "x"}]})"};
  for (const char* text : broken) {
    stage.GetClock().Advance(5);
    EXPECT_THROW(ShopManager::SetShopData(Json::Parse(text).With({"cards", sold})), ParseError)
        << text;
    ASSERT_EQ(ShopManager::players.size(), 2) << text;
    EXPECT_EQ(ShopManager::players[1].id, 2);
    EXPECT_EQ(ShopManager::boxes.at(0).coinsPrice, 70);
    EXPECT_EQ(ShopManager::cash.at(0).amount, 500);
    EXPECT_EQ(ShopManager::data["timer"].Int(), 100);
    // The ids of the last good roll, in order, each followed by a comma.
    EXPECT_EQ(Preferences::GetString("players_shop"), "1,2,");
    EXPECT_TRUE(ShopManager::refreshing) << "no new roll has come";
  }
  ShopManager::SubstractOneSecondToShopTimer();
  // Three rounds of 5 seconds have passed: 100 - 15 = 85.
  EXPECT_EQ(ShopManager::timeLeft, 85) << "the countdown runs from the last roll that came";
  EXPECT_EQ(announced.Calls().size(), 1);

  EXPECT_THROW(ShopManager::SetCash(Json::Parse(broken[2])["cash"]), ParseError);
  EXPECT_EQ(ShopManager::cash.size(), 1);
}

TEST(ShopRoll, IsNewUntilItsCardsHaveBeenSeenInThatOrder) {
  const Stage stage;
  ShopManager::SetShopData(Roll({Card(1), Card(2)}));
  EXPECT_TRUE(ShopManager::IsNewItemsInShop());
  ShopManager::SetSeenCards();
  ShopManager::SetShopData(Roll({Card(1), Card(2)}));
  EXPECT_FALSE(ShopManager::IsNewItemsInShop());
  // The same two ids in another order count as a new roll.
  ShopManager::SetShopData(Roll({Card(2), Card(1)}));
  EXPECT_TRUE(ShopManager::IsNewItemsInShop());
}

}  // namespace
}  // namespace kv
