/*
 * Covers the season from its countdown and ranking to the box at its end. The countdown is tested
 * without a game, the ranking among six invented rivals, and the end of a season by moving the
 * backend's clock 15 days on. The last two cases make the claim of the box fail in different ways
 * and check that the user's cash agrees with the backend's afterwards.
 */
#include "economy/economy_fixture.h"
#include "home/home_fixture.h"
#include "home/seasons/season_countdown.h"
#include "home/seasons/season_rank_manager.h"
#include "home/seasons/season_user_ranking_manager.h"
#include "platform/base/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/stage.h"

namespace kv {
namespace {

constexpr int kDay = 24 * 3600;

using Seasons = HomeTest;
using SeasonEnd = EconomyTest;

// Zero parts are left out, so a day and 12 minutes has no hours. Seconds are dropped: 4 hours and
// 59 seconds read as 4h, while less than a minute, or a time already past, gets a text of its own.
TEST(SeasonCountdown, LeavesOutThePartsThatAreZero) {
  const std::pair<int, const char*> cases[] = {{2 * kDay + 3 * 3600 + 5 * 60, "2d 3h 5min"},
                                               {kDay + 12 * 60, "1d 12min"},
                                               {4 * 3600 + 59, "4h"},
                                               {59, "< 1 min"},
                                               {-kDay, "< 1 min"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(SeasonCountdownText(seconds), text);
}

TEST(SeasonCountdown, ShowsTheExtremesOfWhatAReplyMaySay) {
  Stage stage;
  Handle<Label> timer;
  stage.Show([&](Object& scene) { timer = scene.AddChild("Timer").Add<Label>(); });
  // The largest int is 2147483647 seconds: 24855 days leave 11647, which is 3 hours, 14 minutes
  // and 7 seconds.
  for (const auto& [seconds, text] : {std::pair{std::numeric_limits<int>::max(), "24855d 3h 14min"},
                                      {std::numeric_limits<int>::min(), "< 1 min"}}) {
    User::divisionTimer = seconds;
    User::divisionTimerStartedAt = Time::RealNow();
    const RoutineHandle countdown = timer->StartRoutine(RunSeasonCountdown(timer));
    // No frame runs in between, so the countdown has to write its first text as soon as it is
    // started.
    EXPECT_EQ(timer->text, text);
    // Otherwise this countdown would go on writing to the label that the next one uses.
    countdown.Stop();
  }
}

TEST_F(Seasons, TheRankingShowsTheUsersPlaceRankAndPrize) {
  // The rivals get 620, 520 and so on down to 120 stars, so the user's 555 comes second of seven.
  int stars = 620;
  for (const char* name : {"Marlow", "Ines", "Tobiah", "Wren", "Casimir", "Odile"}) {
    game.GetBackend().SetBalances(game.CreateOtherUser(name).id, {.stars = stars});
    stars -= 100;
  }
  ArriveWith({.stars = 555});
  game.Tap("SeasonButton");
  Look("ranking");
  const auto board = SeasonUserRankingManager::instance;
  ASSERT_EQ(board->elementList.size(), 7U);
  EXPECT_EQ(board->yourPositionText->text, "2");
  // The row at index 1 carries both marks, the user's own background and the badge of the second
  // place.
  EXPECT_EQ(board->elementList[1]->bgCell->sprite, board->userCellImage);
  EXPECT_EQ(board->elementList[1]->rankBg->sprite, board->secondBg);
  EXPECT_NE(board->elementList[0]->bgCell->sprite, board->userCellImage);

  game.Tap("Side/Prizes");
  Look("ranks");
  EXPECT_EQ(SeasonRankManager::instance->yourPositionText->text, "Silver");
  game.Tap("Side/Prize");
  Look("rank_box");
  EXPECT_EQ(SeasonRankManager::instance->popUpBoxDivision->text, "Silver");
  // Its box guarantees rare and epic cards but no legendary one, which gets no row.
  EXPECT_TRUE(FindObject("RankBox/Frame/Body/Lines/Epic"));
  EXPECT_FALSE(FindObject("RankBox/Frame/Body/Lines/Legendary"));
  // They lie on top of each other, so they are closed from the top down. Swiping must work again
  // once the last is gone.
  for (const char* close : {"RankBox", "Ranks", "Leaderboard"}) {
    game.Tap(std::string(close) + "/Frame/Close");
  }
  EXPECT_TRUE(SectionManager::canSwipeSection);

  game.Tap("SeasonButton");
  game.Frames(3);
  // A second visit must not add the rows of either list again.
  EXPECT_EQ(board->membersHolder->ChildCount(), 7);
  EXPECT_EQ(SeasonRankManager::instance->membersHolder->ChildCount(), 5);
}

TEST_F(SeasonEnd, ItsBoxIsClaimedOnceAndOnlyOnTheBackendsWord) {
  game.GetBackend().SetBalances(user, {.stars = 900});
  game.GetClock().Advance(15 * kDay);
  game.ArriveHome();
  // So long an absence also earns a gift.
  game.WaitForText("Welcome back!");
  game.Run(0.4f);
  game.Screenshot("gift");
  game.Tap("Body/Collect");
  game.WaitForText("Gold");
  game.Run(0.8f);
  game.Screenshot("season_end");
  // The prize holds the home section in place until it is claimed.
  game.Drag({600, 330}, {300, 330});
  EXPECT_TRUE(SectionManager::currentSection.As<HomeSection>());

  // A canned answer, so the backend has not given the box away. The prize must stay and its button
  // must work again.
  game.Network().AnswerNext("Ranking/openRankingBox", R"({"status": 51})");
  game.Tap("Prize/Claim");
  // A reply without the box in it must bring a message and no reward.
  game.Network().AnswerNext("Ranking/openRankingBox", R"({"Ranking": {}})");
  game.Tap("Prize/Claim");
  game.AcceptOverlay("Service unavailable");
  EXPECT_TRUE(IsShown("SeasonEnd"));

  // Read after the failed claims, so the rise below comes from the one that the backend answered
  // itself.
  const int cashBefore = User::cash;
  game.Tap("Prize/Claim");
  SkipThroughOpening();
  ExpectInStepWithTheServer();
  EXPECT_GT(User::cash, cashBefore);
  EXPECT_FALSE(IsShown("SeasonEnd"));

  game.ArriveHome();
  game.Run(0.3f);
  EXPECT_FALSE(IsShown("SeasonEnd"));
}

TEST_F(SeasonEnd, AClaimWhoseReplyWasLostDoesNotTrapTheUser) {
  game.GetBackend().SetBalances(user, {.stars = 900});
  game.GetClock().Advance(15 * kDay);
  game.ArriveHome();
  game.Tap("Body/Collect");
  // Unlike a canned answer, this lets the backend open the box and then swaps its reply. The game
  // hears the same status 51 as above, but here the prize must go away.
  game.Network().RewriteNext("Ranking/openRankingBox", [](const Json&) {
    return Json::Object({{"status", 51}});
  });
  game.Tap("Prize/Claim");
  game.Run(0.3f);
  EXPECT_FALSE(IsShown("SeasonEnd"));
  // The contents were never delivered, so the game has to take the new cash from the backend's
  // balances.
  EXPECT_EQ(User::cash, game.GetBackend().BalancesOf(user).cash);
}

}  // namespace
}  // namespace kv
