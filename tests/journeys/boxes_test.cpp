/*
 * Plays the home screen's boxes as a user would, against a test backend whose clock is moved by
 * hand. Each test starts with ArriveWith, wins matches or watches videos to earn a box, and then
 * lets time pass and taps widgets. Matches are stored straight on the server, so the game learns
 * of them by a refresh and not by playing. The checks compare three things: what the widgets show,
 * what requests were sent, and whether the game's state still agrees with the server's.
 */
#include "core/analytics/analytic_boxes_event_manager.h"
#include "core/display/display.h"
#include "core/events/event_manager.h"
#include "economy/boxes/box_services.h"
#include "economy/boxes/boxes_manager.h"
#include "economy/boxes/meter_box_controllers.h"
#include "economy/economy_fixture.h"
#include "home/header/header_menu.h"
#include "home/seasons/season_end_reward_manager.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "support/event_recorder.h"
#include "support/stand_in_steps.h"

namespace kv {
namespace {

constexpr int kHour = 3600;
constexpr int kMatchSeconds = 40;

class Boxes : public EconomyTest {
protected:
  // Stores a win of goals to 0 under the user's own ticket, then has the game fetch its boxes,
  // since it took no part in that match.
  void WinMatch(int goals = 1) {
    game.CallAs(Services::userTicket, "Matches", "startMatch");
    // Played unseen, but for as long as a whole match takes.
    game.GetClock().Advance(kMatchSeconds);
    const Json reply = game.CallAs(Services::userTicket, "Matches", "storeMatchResult",
                                   {{"result", "1"},
                                    {"userScore", std::to_string(goals)},
                                    {"rivalScore", "0"},
                                    {"rivalID", "-1"}});
    // ASSERT leaves just this helper: without a box the refresh below is skipped, but the calling
    // test carries on.
    ASSERT_GT(reply["Matches"]["rewardIDBox"].Int(), 0);
    Find<BoxServices>()->RefreshBoxes();
    game.Frames(3);
  }

  // The slot must hold a box that is not yet counting, and no other slot may be counting, or the
  // pop-up has no Unlock button.
  void StartUnlock(std::string_view slot) {
    game.Tap(slot);
    game.Tap("Buttons/Unlock");
    game.Frames(3);
  }

  // Reads the game's own store, not the server. Ids match the slot names, so 1 is Slot1, and the
  // slot must hold a box, as the result is dereferenced.
  static BoxStatus StatusOf(int slot) { return BoxesManager::instance->GetBoxById(slot)->status; }
};

TEST_F(Boxes, AWonBoxIsUnlockedWaitedForAndOpened) {
  ArriveWith(100, 800);
  // An empty slot has nothing to show, so the tap opens no pop-up.
  game.Tap("Slot1");
  EXPECT_FALSE(IsShown("BoxPopUp/Window"));

  WinMatch();
  EXPECT_TRUE(game.Widget("Slot1/Box").Get<Image>()->IsEnabled());
  EXPECT_EQ(TextOf("Slot1/Time"), "5min");
  EXPECT_TRUE(IsShown("Slot1/Bubble"));
  game.Tap("Slot1");
  // The first box guarantees no rarity at all, so there is nothing to list under "at least".
  EXPECT_FALSE(IsShown("Facts/Guarantees"));
  game.Run(0.6f);
  game.Screenshot("box_popup");
  game.Tap("Buttons/Unlock");
  game.Frames(3);
  // The box takes 5 min, so 300 - 230 leaves about 70 s. The frames run in between use up some of
  // that, which is why only the minutes are compared.
  Pass(230);
  EXPECT_EQ(TextOf("Slot1/Time").substr(0, 5), "1min ");
  EXPECT_FALSE(IsShown("Slot1/Bubble"));

  // Counted before the countdown ends: 230 + 75 = 305 s is past the 300, and that end must cause
  // exactly one refresh, not one per frame.
  const int refreshes = Sent("Boxes/refresh");
  Pass(75);
  game.Run(3);
  EXPECT_EQ(Sent("Boxes/refresh"), refreshes + 1);
  WinMatch();
  WinMatch(4);
  // That win has taken the user up a division. A match played in the game ends by loading the
  // home screen again, which then shows the new division throughout; these wins, stored behind
  // the game's back, need the same.
  Scenes::Load("Home");
  game.Run(1);
  game.WaitForScene("Home");
  // Slot1 is ready by now and no longer counts, so a second countdown may start beside it.
  StartUnlock("Slot2");
  game.Screenshot("box_slots");

  // The recorder has to exist before the tap, or it would miss the event.
  EventRecorder opened(AnalyticBoxesEventManager::BoxOpened);
  game.Tap("Slot1");
  SkipThroughOpening();
  EXPECT_EQ(opened.Count(), 1);
  EXPECT_TRUE(IsShown("Slot1/Empty"));
  EXPECT_FALSE(IsShown("Slot1/Open"));
  ExpectInStepWithTheServer();
}

// One coin pays for finishing the first countdown; the next wish for coins finds none and leads to
// the shop.
TEST_F(Boxes, CoinsFinishACountdownOnlyWhenThereAreEnough) {
  ArriveWith(1, 0);
  WinMatch();
  WinMatch();
  StartUnlock("Slot1");
  game.Tap("Slot1");
  game.Run(0.6f);
  game.Screenshot("box_popup_counting");
  game.Tap("Buttons/FinishNow");
  game.Frames(3);
  EXPECT_EQ(StatusOf(1), BoxStatus::ReadyToOpen);
  EXPECT_EQ(User::coins, 0);

  // The third box comes while Slot2 is counting, so its pop-up offers no Unlock, only opening for
  // coins at a price marked as unaffordable.
  WinMatch();
  StartUnlock("Slot2");
  game.Tap("Slot3");
  EXPECT_FALSE(IsShown("Buttons/Unlock"));
  EXPECT_EQ(game.Widget("OpenNow/Face/Content/Value").GetInChildren<Label>()->color,
            kUnaffordableColor);
  game.Tap("Buttons/OpenNow");
  game.Run(0.6f);
  game.Screenshot("not_enough");
  game.Tap("GetMore");
  game.Run(3);
  // This one request is from FinishNow above. The opening that could not be paid for must not have
  // reached the server.
  EXPECT_EQ(Sent("Boxes/deleteCountDown"), 1);
  EXPECT_TRUE(game.CanTap(game.Widget("CoinPacks/Tile1/Buy")));
  game.Screenshot("shop_packs");
}

TEST_F(Boxes, AFinishedVideoCutsTheCountdownAndOpensABoxThatItMakesReady) {
  // Each finished video takes 200 s off the 300: the first leaves 100 s, shown as 1min, and the
  // second ends the countdown.
  game.GetBackend().OverrideAd("box_time_vids", "reward", 200);
  ArriveWith(0, 0);
  WinMatch();
  StartUnlock("Slot1");
  game.Tap("Slot1");
  game.Tap("Buttons/Video");
  SkipVideo(game);
  EXPECT_EQ(Sent("ADS/BoxTimerVideoWatched"), 0);

  game.Tap("Buttons/Video");
  FinishVideo(game);
  EXPECT_EQ(TextOf("Buttons/TimeLeft").substr(0, 5), "1min ");

  game.Tap("Buttons/Video");
  FinishVideo(game);
  // Nobody taps the slot here: the video that makes the box ready also starts its opening.
  SkipThroughOpening();
  EXPECT_FALSE(IsShown("BoxPopUp/Window"));
  ExpectInStepWithTheServer();
}

TEST_F(Boxes, ThePopUpMakesWayWhenTheCountdownEndsUnderIt) {
  ArriveWith(0, 0);
  WinMatch();
  StartUnlock("Slot1");
  game.Tap("Slot1");
  // At 290 of 300 s the pop-up is still right to be there; the 12 s that follow end the countdown
  // beneath it, and the slot must be free to tap again.
  Pass(290);
  EXPECT_TRUE(IsShown("BoxPopUp/Window"));
  Pass(12);
  game.Tap("Slot1/Open");
  SkipThroughOpening();
}

TEST_F(Boxes, HastyOpeningsLoseNothing) {
  ArriveWith(0, 0);
  WinMatch();
  StartUnlock("Slot1");
  Pass(24 * kHour);
  Find<BoxServices>()->RefreshBoxes();
  game.Run(1);
  // Holding openBox before the taps keeps the first request unanswered, so that the second tap
  // falls into the gap where a box could be opened twice.
  const auto tapTwiceBeforeTheReply = [&](std::string_view widget) {
    game.Network().Hold("Boxes/openBox");
    game.Tap(widget);
    game.Tap(widget);
    game.Network().Release("Boxes/openBox");
    SkipThroughOpening();
  };

  tapTwiceBeforeTheReply("FreeBox/Open");
  tapTwiceBeforeTheReply("Slot1");  // While the cash of the last is still flying.
  ExpectInStepWithTheServer();
  // The header counts up while the cash flies in; after two overlapping openings it must still end
  // at the real balance.
  EXPECT_EQ(Find<HeaderMenu>()->cash->text, std::to_string(User::cash));
}

TEST_F(Boxes, TheFreeBoxTurnsReadyByItself) {
  ArriveWith(0, 0);
  // Uses up the free boxes first, because a countdown to the next one matters once none is left.
  // The loop relies on each opening lowering the amount.
  while (BoxesManager::instance->freeData->amount > 0) {
    game.Tap("FreeBox/Open");
    SkipThroughOpening();
  }
  // Stops 130 s short of the deadline, which reads as 2min and some seconds.
  Pass(BoxesManager::instance->freeData->SecondsToDeadline() - 130);
  EXPECT_EQ(TextOf("FreeBox/Open/Countdown").substr(0, 6), " 2min ");

  // The game must work out from its own clock that the box is ready, so the last 130 s may send no
  // request at all.
  const auto requests = game.Network().Requests().size();
  Pass(130);
  EXPECT_EQ(game.Network().Requests().size(), requests);
  game.Tap("FreeBox/Open");
  SkipThroughOpening();
  ExpectInStepWithTheServer();
}

TEST_F(Boxes, TheGoalBoxFillsOpensAndCoolsDown) {
  ArriveWith(0, 0);
  WinMatch(6);
  EXPECT_EQ(TextOf("GoalBox/Progress/Text"), "6/10");
  // 6 of 10 goals fill 0.6 of the bar: 192 of a full width of 320.
  EXPECT_FLOAT_EQ(game.Widget("GoalBox/Progress/Fill").Size().x, 192);
  // 6 + 4 = 10 fills the box on the game's side at once, before any match with those goals has
  // been stored.
  User::AddBall(4);
  EXPECT_FALSE(IsShown("GoalBox/Progress"));

  // Now the server gets four goals as well, so that it agrees to the opening.
  WinMatch(4);
  game.Tap("GoalBox/Open");
  SkipThroughOpening();
  EXPECT_TRUE(IsShown("GoalBox/Open/Countdown"));
  ExpectInStepWithTheServer();
  Pass(8 * kHour);
  EXPECT_EQ(TextOf("GoalBox/Progress/Text"), "0/10");
}

TEST_F(Boxes, TheVideoBoxCountsFinishedVideosOnly) {
  ArriveWith(0, 0);
  game.Tap("Progress/Watch");
  // A skipped video must not count, so the loop still starts at 0/3.
  SkipVideo(game);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(TextOf("VideoBox/Progress/Text"), std::to_string(i) + "/3");
    game.Tap("Progress/Watch");
    FinishVideo(game);
  }
  // Four videos were started, but the skipped one was never reported.
  EXPECT_EQ(Sent("Boxes/videoSeen"), 3);
  game.Tap("VideoBox/Open");
  EXPECT_EQ(game.Widget("OpeningHolder").Get<BoxOpenAnimation>()->box1->sprite->path,
            "Boxes/open_anim/box_2_1");
  SkipThroughOpening();
  game.Tap("VideoBox/Box");
  EXPECT_FALSE(IsShown("VideoAd"));
  ExpectInStepWithTheServer();
}

TEST_F(Boxes, ASwitchedOffVideoBoxIsHidden) {
  game.GetBackend().OverrideAd("box_vids", "active", 0);
  ArriveWith(0, 0);
  EXPECT_FALSE(IsShown("VideoBox"));
  EXPECT_TRUE(IsShown("FreeBox"));
}

TEST_F(Boxes, OnlyTheStatusZeroOpensABox) {
  ArriveWith(0, 0);
  EventRecorder openings(EventManager::OpenBox);
  // Two other numbers and a text in place of a number. Each reply still carries 5 cash, which must
  // not be taken for a box's content.
  for (const char* status : {"51", "99", "\"soon\""}) {
    game.Network().AnswerNext("Boxes/openBox", std::string(R"({"status":)") + status +
                                                   R"(,"Boxes":{"content":{"cash":5}}})");
    Find<BoxServices>()->OpenFreeBox();
    game.Frames(3);
  }
  // Of a reply without a status the user has been told that it failed.
  game.Network().AnswerNext("Boxes/openBox", R"({"Boxes":{"content":{"cash":5}}})");
  Find<BoxServices>()->OpenFreeBox();
  game.AcceptOverlay("Service unavailable");
  EXPECT_EQ(openings.Count(), 0);
}

TEST_F(Boxes, ARefusedSeasonBoxDoesNotTrapThePlayer) {
  ArriveWith(0, 0);
  SeasonEndRewardManager& popUp = *SeasonEndRewardManager::instance;
  // Sets the pop-up up by hand, as no season has ended for this user and the server will therefore
  // refuse the box.
  popUp.bg->SetActive(true);
  popUp.holder->SetActive(true);
  popUp.idSeason = 1;
  popUp.OpenReward();
  game.Frames(3);
  // Makes sure that the refusal took place, without which the next check would prove nothing.
  EXPECT_FALSE(Succeeded(game.Network().Last("Ranking/openRankingBox").reply));
  EXPECT_TRUE(game.CanTap(game.Widget("Slot1")));
}

TEST_F(Boxes, TheStoreOutlivesItsWidgets) {
  ArriveWith(0, 0);
  WinMatch();
  StartUnlock("Slot1");
  const Json boxes = game.Network().Last("Boxes/startUnlock").reply["Boxes"];
  // Replaces the home screen with an empty scene, so the calls below reach the store with no
  // widgets left to update.
  game.Show([](Object&) {});

  BoxesManager::instance->BuildBoxes(boxes);
  EventManager::GoalBoxUpdatedEvent(2);
  EventManager::VideoSeenEvent();
  // Long past the 5 min of the box in Slot1, so its countdown also ends with nothing on screen.
  Pass(kHour);
  // One goal from WinMatch and two from the event.
  EXPECT_EQ(BoxesManager::instance->goalData->goalsCurrent, 3);
  EXPECT_EQ(BoxesManager::instance->videoData->videosSeen, 1);
}

}  // namespace
}  // namespace kv
