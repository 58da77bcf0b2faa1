#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/shop_event_manager.h"
#include "core/services/services.h"
#include "core/user/user.h"
#include "economy/boxes/boxes_manager.h"
#include "integrations/notifications/push_notifications_manager.h"
#include "stand_ins/notifications/local_notifications.h"
#include "stand_ins/stand_ins.h"
#include "support/game_driver.h"

namespace kv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kDay = 86'400;

// In how many seconds each reminder that says `text` falls due.
std::vector<std::int64_t> DelaysOf(std::string_view text) {
  std::vector<std::int64_t> delays;
  for (const Notification& reminder : StandIns::notifications->Schedule()) {
    // Any reminder that contains the text counts, so a loose text can match several kinds at once.
    // The result keeps the order of the schedule, on which ElementsAre and the comparisons of
    // lists depend.
    if (reminder.text.find(text) != std::string::npos) {
      delays.push_back(reminder.fireTime - Time::Utc());
    }
  }
  return delays;
}

// When each reminder that says `text` falls due.
std::vector<std::int64_t> FireTimesOf(std::string_view text) {
  std::vector<std::int64_t> times;
  // Adds back the present that DelaysOf took off, which gives the original time as long as the
  // clock stands still in between.
  for (const std::int64_t delay : DelaysOf(text)) times.push_back(Time::Utc() + delay);
  return times;
}

// Through the settings, as a player does; the home screen is built again in German.
void SwitchToGerman(GameDriver& game) {
  game.Tap("SettingsButton");
  game.Tap("Language/Choose");
  game.Tap("Grid/de");
  // The settings vanish with the old screen, which shows that the new one is on its way. Callers
  // still run a second before they read the reminders.
  game.RunUntil("the screen is rebuilt", [] { return !FindObject("Settings"); });
}

class Reminders : public testing::Test {
protected:
  Reminders() {
    StandIns::Install();
    stage.Show([this](Object& scene) {
      Object& survivors = scene.AddChild("Survivors");
      pushes = survivors.Add<PushNotificationsManager>();
      survivors.Add<BoxesManager>();
    });
  }
  static void BuildBoxes(std::string_view boxes) {
    // Goes through the static instance, which exists because the fixture's scene holds a
    // BoxesManager.
    BoxesManager::instance->BuildBoxes(Json::Parse(boxes));
  }

  Stage stage;
  Handle<PushNotificationsManager> pushes;
};

// The clock advances by 100 seconds but the second report claims 101, as rounding might. The
// reminder keeps its first time: 3600 - 100 = 3500 seconds are left, not the 3499 of the second
// report. The free box, with no time left, and the box with status 1 get no reminder.
TEST_F(Reminders, EachCountdownGetsOneHoweverOftenItIsReported) {
  const auto report = [](int elapsed) {
    BuildBoxes(
        fmt::format(R"({{"free_box_info": {{"timeLeft": 0}}, "goal_box_info": {{"timeLeft": {}}},
        "match_box": [{{"status": 2, "seconds": {}}}, {{"status": 1, "seconds": 50}}]}})",
                    900 - elapsed, 3600 - elapsed));
    ShopEventManager::ShopDataSetEvent(7200 - elapsed);
  };
  report(0);
  stage.GetClock().Advance(100);
  report(101);

  EXPECT_THAT(DelaysOf("box ready to open"), ElementsAre(3500));
  EXPECT_THAT(DelaysOf("goal box"), ElementsAre(800));
  EXPECT_THAT(DelaysOf("shop"), ElementsAre(7100));
  // These two count from the start of the game, 14 and 28 days ahead, and the reports don't move
  // them.
  EXPECT_THAT(DelaysOf("100 coins"), ElementsAre(14 * kDay - 100));
  EXPECT_THAT(DelaysOf("200 coins"), ElementsAre(28 * kDay - 100));
  EXPECT_FALSE(StandIns::notifications->Channel()) << "It waits for a session";
}

// A warning whose moment has come or gone is left out. With one day left, the one for 24 hours
// would be due now, so just the new season is announced. With 7 days and 1 second left all four
// are scheduled, the first of them in 1 second. The reminders of one call stay when the next call
// adds its own.
TEST_F(Reminders, TheSeasonWarnsOfWhatIsStillAhead) {
  pushes->PushDaysEndSeason(0);
  pushes->PushDaysEndSeason(kDay);
  pushes->PushDaysEndSeason(7 * kDay + 1);
  EXPECT_THAT(DelaysOf("in 7 days"), ElementsAre(1));
  EXPECT_THAT(DelaysOf("in 3 days"), ElementsAre(4 * kDay + 1));
  EXPECT_THAT(DelaysOf("24h left"), ElementsAre(6 * kDay + 1));
  EXPECT_THAT(DelaysOf("NEW SEASON"), ElementsAre(kDay, 7 * kDay + 1));
}

TEST_F(Reminders, LeavingWarnsOfAWaitingBoxUnlessAnotherIsUnlocking) {
  BuildBoxes(R"({"match_box": [{"status": 1}, {"status": 2, "seconds": 500}]})");
  stage.GetEngine().SetPaused(true);
  // The waiting box is left without an unlocking one while the game is already paused. Resuming
  // must not bring the warning, as it belongs to the moment of leaving.
  BuildBoxes(R"({"match_box": [{"status": 1}, {"status": 3}]})");
  stage.GetEngine().SetPaused(false);
  EXPECT_THAT(DelaysOf("forgot"), IsEmpty());

  stage.GetEngine().SetPaused(true);
  EXPECT_THAT(DelaysOf("forgot"), ElementsAre(180));
  stage.GetClock().Advance(60);
  // The restart counts as leaving once more. The first warning has 180 - 60 = 120 seconds to go,
  // and the new one starts at 180.
  stage.RestartEngine();
  EXPECT_THAT(DelaysOf("forgot"), ElementsAre(120, 180));
}

// The clock moves 200 seconds while the game is closed, past the first reminder at 100 but short
// of the second at 220. The second then falls due about 20 seconds into the new run and shows as a
// toast.
TEST(RemindersInTheGame, OutlastARestartAndShowOnlyIfTheyFallDueWhileItRuns) {
  GameDriver game;
  game.ArriveHome();
  PushNotificationsManager::Notificacion(100, "Kickvale", "Missed while closed");
  PushNotificationsManager::Notificacion(220, "Kickvale", "You have a box ready to open!");
  game.RestartEngine();
  game.GetClock().Advance(200);

  game.ArriveHome();
  game.RunUntil("a toast shows", [&] { return game.Shows("Missed") || game.Shows("box ready"); });
  EXPECT_FALSE(game.Shows("Missed"));
  EXPECT_EQ(StandIns::notifications->Channel().value().id, "channel_id");
  game.Run(1);
  game.Screenshot("notification");
  // The toast must be gone by itself a few seconds after it appeared.
  game.Run(5);
  EXPECT_FALSE(game.Shows("box ready"));
}

// Reminders read in the language that the player has now, each still at its time.
TEST(RemindersInTheGame, AChangeOfLanguageWritesThoseAheadAgainInTheNewOne) {
  GameDriver game;
  game.ArriveHome();
  // Times are taken before the switch, since the same reminders can't be found by their English
  // texts afterwards.
  const auto coins = FireTimesOf("100 coins");
  const auto season = FireTimesOf("NEW SEASON");
  ASSERT_EQ(coins.size(), 1u);
  ASSERT_EQ(season.size(), 1u);

  SwitchToGerman(game);
  game.Run(1);

  EXPECT_THAT(FireTimesOf("Where have you been"), IsEmpty());
  EXPECT_THAT(FireTimesOf("NEW SEASON"), IsEmpty());
  EXPECT_EQ(FireTimesOf("100 Münzen"), coins);
  EXPECT_THAT(FireTimesOf("200 Münzen"), SizeIs(1));
  EXPECT_THAT(FireTimesOf("NEUE SAISON"), Contains(season.front()));
}

// What an earlier run scheduled is the player's as much as what this one did.
TEST(RemindersInTheGame, AChangeOfLanguageWritesAgainThoseThatAnEarlierRunScheduled) {
  GameDriver game;
  game.ArriveHome();
  const auto firstRun = FireTimesOf("100 coins");
  ASSERT_THAT(firstRun, SizeIs(1));
  // As an older version of the game left it, with nothing to say what it was written from.
  PushNotificationsManager::Notificacion(7200, "Kickvale", "Left by an older version");
  // An hour is less than the 7200 seconds of the old reminder, so it still lies ahead when the
  // language changes.
  game.GetClock().Advance(3600);
  game.Launch();
  game.WaitForScene("Home");
  // Each start schedules its own pair of reminders about coins, so there are two times by now.
  const auto bothRuns = FireTimesOf("100 coins");
  ASSERT_THAT(bothRuns, SizeIs(2));

  SwitchToGerman(game);
  game.Run(1);

  EXPECT_THAT(FireTimesOf("Where have you been"), IsEmpty());
  EXPECT_EQ(FireTimesOf("100 Münzen"), bothRuns);
  EXPECT_THAT(FireTimesOf("200 Münzen"), SizeIs(2));
  // Without a record of its source it can't be written again, so it stays as it was and isn't
  // dropped.
  EXPECT_THAT(DelaysOf("older version"), SizeIs(1));
}

// Those of the start are written before the texts arrive, and then again once they have.
TEST(RemindersInTheGame, ThoseOfALaterStartReadInThePlayersLanguage) {
  GameDriver game;
  game.ArriveHome();
  SwitchToGerman(game);
  game.GetClock().Advance(3600);
  game.Launch();
  game.WaitForScene("Home");
  game.Run(2);

  // English texts here would mean that those written early in the start were left behind next to
  // the German ones.
  EXPECT_THAT(FireTimesOf("Where have you been"), IsEmpty());
  EXPECT_THAT(FireTimesOf("in the shop"), IsEmpty());
  EXPECT_THAT(FireTimesOf("Neue Karten"), SizeIs(1));
  // The coins are promised once for each of the two starts, while both starts agree on the end of
  // the season and share one reminder.
  EXPECT_THAT(FireTimesOf("100 Münzen"), SizeIs(2));
  EXPECT_THAT(FireTimesOf("NEUE SAISON"), SizeIs(1));
}

// The season ends when it ends, however long ago the home screen heard how much of it was left.
TEST(RemindersInTheGame, TheSeasonsEndIsTheSameWhenTheHomeScreenShowsAgainLater) {
  GameDriver game;
  game.ArriveHome();
  const auto season = FireTimesOf("NEW SEASON");
  ASSERT_THAT(season, SizeIs(1));
  // If the rebuilt screen counted the seconds it was once told from the present moment, the end
  // would slip by this minute.
  game.Run(60);
  SwitchToGerman(game);
  game.Run(1);
  EXPECT_EQ(FireTimesOf("NEUE SAISON"), season);
}

TEST(RemindersInTheGame, ADeviceTokenReachesTheBackendButNotTheLog) {
  GameDriver game;
  game.ArriveHome();
  Find<PushNotificationsManager>()->DidFinishRegisterForRemoteNotificationEvent("s3cret", "");
  game.Run(6);
  // The token is sent exactly once and kept with the user, and the log must not show it.
  EXPECT_EQ(game.Network().Count("Users/setDeviceToken"), 1);
  EXPECT_EQ(User::deviceToken, "s3cret");
  EXPECT_FALSE(game.HasLogged("s3cret"));
}

}  // namespace
}  // namespace kv
