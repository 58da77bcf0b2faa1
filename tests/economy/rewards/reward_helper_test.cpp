/*
 * Turns JSON into a reward list with RewardHelper::BuildRewards and hands the list to
 * ConsumeRewards, which adds the cards to the collection. The fixture fills that collection first,
 * with one player card and one magic card, and the rewards refer to them by id.
 */
#include "economy/rewards/reward_helper.h"

#include <gtest/gtest.h>

#include "core/cards/card_objects.h"
#include "core/cards/collection_manager.h"
#include "core/events/line_up_event_manager.h"
#include "support/event_recorder.h"
#include "support/stage.h"

namespace kv {
namespace {

class RewardLists : public testing::Test {
protected:
  RewardLists() {
    stage.Show([this](Object& scene) { cards = scene.AddChild("Cards").Add<CollectionManager>(); });
    cards->PlayerCards(Json::Array({PlayerObject(1)}));
    // Not owned and with no copies, so that receiving it has to make it new and bring its count to
    // 2.
    cards->MagicCards(Json::Array({MagicObject(101).With({"owned", 0}).With({"contador", 0})}));
  }
  static RewardList Build(std::string_view text) {
    return RewardHelper::BuildRewards(Json::Parse(text));
  }

  Stage stage;
  Handle<CollectionManager> cards;
};

TEST_F(RewardLists, ListCoinsThenCashThenCardsAndGiveTheCardsToTheCollection) {
  // Cash stands before coins here and is given as text, yet the list starts with the coins. The
  // cards keep their own order.
  const RewardList rewards = Build(R"({"cash": "40", "coins": 25, "cards": [
      {"type": 7, "id": 101, "quantity": 2}, {"type": 1, "id": 1, "quantity": 5}]})");
  ASSERT_EQ(rewards.size(), 4);
  EXPECT_TRUE(rewards[0]->As<CoinsReward>() && rewards[1]->As<CashReward>());
  EXPECT_TRUE(rewards[2]->As<MagicCardReward>() && rewards[3]->As<CardReward>());
  EXPECT_EQ(RewardHelper::GetCoinsReward(rewards), 25);
  EXPECT_EQ(RewardHelper::GetCashReward(rewards), 40);
  // Counts entries, not copies: five copies of one player are 1.
  EXPECT_EQ(RewardHelper::GetNumPlayerCards(rewards), 1);
  EXPECT_EQ(RewardHelper::GetNumMagicCards(rewards), 1);

  const EventRecorder received(LineUpEventManager::CardReceivedDidFinish);
  EXPECT_TRUE(RewardHelper::ConsumeRewards(rewards));
  // One event for each card entry, not for each of the seven copies.
  EXPECT_EQ(received.Count(), 2);
  EXPECT_EQ(cards->GetPlayerById(1)->repeatedCount, 8);
  EXPECT_EQ(rewards[2]->As<MagicCardReward>()->cd->repeatedCount, 2);
  EXPECT_TRUE(cards->GetMagicById(101)->isNew);
}

TEST_F(RewardLists, LeaveOutBadAmountsButFailAtABadCard) {
  // A negative and a fractional amount are both left out, and consuming the empty list returns
  // false.
  EXPECT_FALSE(RewardHelper::ConsumeRewards(Build(R"({"coins": -1, "cash": 12.5})")));
  // The quantity is missing, and Build itself throws, before anything is consumed.
  EXPECT_ANY_THROW(Build(R"({"cards": [{"type": 1, "id": 1}]})"));
  EXPECT_ANY_THROW(Build(R"({"cards": [{"type": 2, "id": 1, "quantity": 1}]})"));
}

}  // namespace
}  // namespace kv
