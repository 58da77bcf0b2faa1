/*
 * Builds box records from server-style JSON with BoxesManager and checks how they change with the
 * stage's clock and with added goals or videos. Slots come from "match_box" and are looked up by
 * id, while the free, goal and video boxes each have a record of their own. Time left is worked
 * out from the clock, so a test advances the clock and asks the record again. The last test also
 * attaches widgets to the records and ticks them by hand.
 */
#include "economy/boxes/boxes_manager.h"

#include <gtest/gtest.h>

#include "economy/boxes/box_controller.h"
#include "economy/boxes/free_box_controller.h"
#include "economy/boxes/meter_box_controllers.h"
#include "platform/data/json.h"
#include "support/stage.h"

namespace kv {
namespace {

class BoxStore : public testing::Test {
protected:
  BoxStore() {
    // Runs in the constructor's body, when both members exist, because the lambda assigns store.
    stage.Show([this](Object& scene) { store = scene.AddChild("Boxes").Add<BoxesManager>(); });
  }
  void Build(std::string_view boxes) { store->BuildBoxes(Json::Parse(boxes)); }

  Stage stage;
  Handle<BoxesManager> store;
};

TEST_F(BoxStore, ReadsSlotsAndKeepsThemWhenAReplyHasNone) {
  // The second entry has its id as text and gives neither name nor cash, so it ends up with the
  // first entry's "Stars" and "5 - 9".
  Build(R"({"match_box": [
    {"id": 1, "status": 2, "type": 3, "seconds": 3725, "name": "Stars", "cash": "5 - 9", "min_epic": 2},
    {"id": "2", "status": 1}]})");
  // An object without "match_box" must leave the slots as they are, and the running countdown too:
  // 3725 - 25 = 3700.
  store->BuildBoxes({});
  stage.GetClock().Advance(25);

  const BoxRef counting = store->GetBoxById(1);
  EXPECT_EQ(counting->type, BoxType::Stars);
  EXPECT_EQ(counting->SecondsToDeadline(), 3700);
  EXPECT_EQ(counting->GetPossibleCardPrizeByRarity(CardRarity::Epic), 2);
  EXPECT_EQ(counting->GetPossibleCardPrizeByRarity(CardRarity::Common), 0);
  EXPECT_EQ(store->GetBoxById(2)->name, "Stars");
  EXPECT_EQ(store->GetBoxById(2)->possibleCashPrize, "5 - 9");
  EXPECT_EQ(store->GetBoxById(3), nullptr);
  EXPECT_TRUE(store->IsAnyBoxInProgress());
  // Box 2 can be offered for unlocking even while box 1 is counting down.
  EXPECT_TRUE(store->IsAnyBoxAvailableToStartUnlock());
  EXPECT_FALSE(store->IsAnySlotEmpty());
}

TEST_F(BoxStore, HoldsTimersOfAbsurdLengthToTenYears) {
  // 3650 days of 86,400 seconds.
  constexpr int kTenYears = 315'360'000;
  Build(R"({"match_box": [{"id": 1, "status": 2, "seconds": 2147483647},
                          {"id": 2, "status": 2, "seconds": -2147483648}],
            "free_box_info": {"amount": 0, "timeLeft": 2147483647}})");
  // The limit applies when the record is built, not when it is asked, so these 5 seconds still
  // come off it, below the negative limit as well.
  stage.GetClock().Advance(5);
  EXPECT_EQ(store->GetBoxById(1)->SecondsToDeadline(), kTenYears - 5);
  EXPECT_EQ(store->GetBoxById(2)->SecondsToDeadline(), -kTenYears - 5);
  EXPECT_EQ(store->freeData->SecondsToDeadline(), kTenYears - 5);
}

TEST_F(BoxStore, FinishingEarlyCostsACoinForEveryTenMinutesBegun) {
  Build(
      R"({"match_box": [{"id": 1, "status": 2, "seconds": 601}, {"id": 2, "status": 1, "seconds": 28800}]})");
  const auto price = [&](int id) { return BoxesManager::GetTimeoutPrice(*store->GetBoxById(id)); };
  // 601 seconds are one full ten minutes and a second of the next, hence 2; one second later
  // exactly 600 are left, hence 1.
  EXPECT_EQ(price(1), 2);
  stage.GetClock().Advance(1);
  EXPECT_EQ(price(1), 1);
  stage.GetClock().Advance(5000);
  // The deadline is long past, yet the price does not fall below one coin.
  EXPECT_EQ(price(1), 1);
  // Box 2 has not started, so the clock takes nothing off its 28,800 seconds: 28,800 / 600 = 48.
  EXPECT_EQ(price(2), 48);
}

TEST_F(BoxStore, SpecialBoxesFollowTheirCountsUnlessCoolingDown) {
  Build(R"({"free_box_info": {"amount": 0, "timeLeft": 9},
            "goal_box_info": {"counter": 9, "counter_max": 10},
            "video_box_info": {"counter": 2, "counter_max": 3, "timeLeft": 60}})");
  EXPECT_EQ(store->freeData->status, BoxStatus::WaitingTimeout);
  EXPECT_EQ(store->goalData->status, BoxStatus::Empty);

  store->goalData->AddGoals(1);
  EXPECT_EQ(store->goalData->status, BoxStatus::ReadyToOpen);
  // Readiness is not kept once reached: 10 - 2 = 8 goals are below the 10 needed, so the box goes
  // back to Empty.
  store->goalData->AddGoals(-2);
  EXPECT_EQ(store->goalData->status, BoxStatus::Empty);
  store->videoData->AddVideo(1);
  // The count is full at 3 of 3, but the 60 seconds of cooling down still hold the box back.
  EXPECT_EQ(store->videoData->status, BoxStatus::WaitingTimeout);
}

// A scene may leave out any part of a widget: what it shows goes, what the records say stays.
TEST_F(BoxStore, WidgetsWithoutTheirPartsStillFollowTheirRecords) {
  Handle<BoxController> slot;
  Handle<FreeBoxController> free;
  Handle<GoalBoxController> goal;
  Handle<VideoBoxController> video;
  stage.Show([&](Object& scene) {
    store = scene.AddChild("Boxes").Add<BoxesManager>();
    slot = scene.AddChild("Slot").Add<BoxController>();
    free = scene.AddChild("Free").Add<FreeBoxController>();
    goal = scene.AddChild("Goal").Add<GoalBoxController>();
    video = scene.AddChild("Video").Add<VideoBoxController>();
  });
  Build(R"({"free_box_info": {"amount": 0, "timeLeft": 1},
            "goal_box_info": {"counter": 0, "counter_max": 2, "timeLeft": 1},
            "video_box_info": {"counter": 3, "counter_max": 3},
            "match_box": [{"id": 1, "status": 2, "seconds": 1}, {"id": 2, "status": 1, "seconds": 60},
                          {"id": 3, "status": 3}, {"id": 4, "status": 0}]})");
  free->SetData(store->freeData);
  goal->SetData(store->goalData);
  video->SetData(store->videoData);
  // Counts down so that the widget is left with box 1, the one with a running timer, for the ticks
  // below.
  for (int id = 4; id >= 1; --id) EXPECT_NO_THROW(slot->SetData(store->GetBoxById(id))) << id;
  EXPECT_EQ(store->GetBoxTimer(*store->GetBoxById(1)), "");

  stage.GetClock().Advance(3);
  // Every tick here comes at or after the deadline. The free box must be credited at the first and
  // not again, so its amount ends at 1 and not 3.
  for (int tick = -2; tick <= 0; ++tick) {
    slot->SetTimer(tick);
    free->SetTimer(tick);
    goal->SetTimer(tick);
  }
  EXPECT_EQ(store->freeData->status, BoxStatus::ReadyToOpen);
  EXPECT_EQ(store->freeData->amount, 1);
  // Its wait is over, but with 0 of 2 goals it has nothing to open.
  EXPECT_EQ(store->goalData->status, BoxStatus::Empty);
  EXPECT_EQ(store->videoData->status, BoxStatus::ReadyToOpen);
}

}  // namespace
}  // namespace kv
