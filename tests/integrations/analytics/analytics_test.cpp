#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/analytics/analytic_boxes_event_manager.h"
#include "core/analytics/analytic_game_event_manager.h"
#include "core/analytics/analytic_others_event_manager.h"
#include "core/analytics/analytic_screens_event_manager.h"
#include "core/analytics/analytic_shop_event_manager.h"
#include "core/analytics/onboarding_event_manager.h"
#include "core/events/tutorial_event_manager.h"
#include "integrations/analytics/google_analytics_kvq.h"
#include "integrations/social/facebook_analytics_kvq.h"
#include "platform/data/preferences.h"
#include "stand_ins/report_sinks.h"
#include "stand_ins/social/local_social_network.h"
#include "stand_ins/stand_ins.h"
#include "support/stage.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Boxes = AnalyticBoxesEventManager;
using Hub = GoogleAnalyticsKVQ;
using Match = AnalyticGameEventManager;
using Onboarding = OnboardingEventManager;
using Progress = AnalyticOthersEventManager;
using Screens = AnalyticScreensEventManager;
using Shop = AnalyticShopEventManager;
using Tutorial = TutorialEventManager;

// Raises the event with a zero or an empty text for each argument.
template <typename... Args>
Action Raising(const Event<Args...>& event) {
  // The lambda keeps a reference, so the event must outlive the action; the static events passed
  // here do. Decaying turns a parameter such as a const reference to a string into a plain type,
  // which the braces can then create as zero or empty.
  return [&event] { event.Raise(std::decay_t<Args>{}...); };
}

// With these arguments the match counts as won and Match_Won is logged. A FinishGame raised with
// zeros logs Finish_Game and no victory.
void WinMatch() {
  Match::FinishGameEvent(2, 1, 30, 0, 10);
}

class Analytics : public testing::Test {
protected:
  Analytics() {
    StandIns::Install();
    StartHubs();
  }

  // Kept apart from the constructor because a test that restarts the engine has to build the hubs
  // again.
  void StartHubs() {
    stage.Show([](Object& scene) {
      Object& hubs = scene.AddChild("Hubs");
      hubs.Add<Hub>();
      hubs.Add<FacebookAnalyticsKVQ>();
    });
  }
  // The scene is empty, so its name is all that sets it apart from another. The frames that follow
  // let the load take effect before the test raises anything.
  void Enter(const std::string& scene) {
    Scenes::Register(scene, [](Object&) {});
    Scenes::Load(scene);
    stage.Frames();
  }
  // Take hands over the names and leaves the sink empty, so a second call straight afterwards
  // returns nothing.
  static std::vector<std::string> Logged() { return StandIns::analytics->events.Take(); }

  Stage stage;
};

// The rows share one run and lean on those above them. If the first BeginGame row were removed,
// the second would log First_game_Began as well and fail. Names are compared exactly and in order,
// and values can be part of a name: a price of 4.99 in EUR gives ProductBought_4.99_EUR, and rank
// 3 gives Rank_End_Season_3.
TEST_F(Analytics, EachActionLogsItsNames) {
  // In order: a milestone comes with the first action of its kind only.
  const std::vector<std::pair<Action, std::vector<std::string>>> table{
      {Raising(Onboarding::Login), {"First_Login", "Login"}},
      {Raising(Onboarding::Login), {"Login"}},
      {Raising(Onboarding::InitialCoins), {"Initial_Coins"}},
      {Raising(Onboarding::InitialCash), {"Initial_Cash"}},
      {Raising(Onboarding::InitialCardsPlayers), {"Initial_Cards_Players"}},
      {Raising(Onboarding::InitialCardsSkills), {"Initial_Cards_Skills"}},
      {Raising(Onboarding::FBConnect), {"FB_connect"}},

      {Raising(Tutorial::TutorialStarted), {"Begin_Tutorial"}},
      {Raising(Tutorial::TutorialSequenceStarted), {"Begin_Tutorial_Step"}},
      {Raising(Tutorial::TutorialSequenceEnded), {"End_Tutorial_Step"}},
      {Raising(Tutorial::TutorialEnded), {"End_Tutorial"}},
      {[] { Onboarding::GameTutorialResultEvent("2-1"); }, {"Game_Tutorial_Result_2-1"}},

      {Raising(Match::BeginGame), {"Game did begin", "First_game_Began"}},
      {Raising(Match::BeginGame), {"Game did begin"}},
      {WinMatch, {"Finish_Game", "First_game_Finished", "Match_Won"}},
      {Raising(Match::FinishGame), {"Finish_Game"}},
      {Raising(Match::BeginGameWithBot), {"Begin_Game_with_Bot"}},
      {Raising(Match::AbandonedGame), {"Abandoned_Game"}},
      {Raising(Match::FinishGameDraw), {"Finish_Game_Draw"}},
      {Raising(Match::MovementTimeout), {"Movement_time_out"}},
      {Raising(Match::GameLostDesconexion), {"Game_Lost_Desconexion"}},
      {Raising(Match::GameWonDesconexion), {"Game_Won_Desconexion"}},
      {Raising(Match::MatchwithChat), {"Match_With_Chat"}},

      {Raising(Screens::Home), {"Home"}},
      {Raising(Screens::Board), {"Board"}},
      {Raising(Screens::Lineup), {"Line_up"}},
      {Raising(Screens::Store), {"Store"}},
      {Raising(Screens::Chat), {}},
      {Raising(Screens::Division), {"Stadium"}},
      {Raising(Screens::DivisionInfo), {"Info_Stadium"}},
      {Raising(Screens::UserRegister), {"User_Name"}},

      {Raising(Boxes::BoxWon), {"On Box Won"}},
      {Raising(Boxes::BoxBeginUnblock), {"Box_Begin_Unblock_First", "On Box Begin Unblock"}},
      {Raising(Boxes::BoxBeginUnblock), {"On Box Begin Unblock"}},
      {Raising(Boxes::BoxUnblockbyCoins), {"On Box Unblocked by Coins"}},
      {Raising(Boxes::BoxOpened), {"Open_First_Box", "On Box Opened"}},
      {Raising(Boxes::BoxOpened), {"On Box Opened"}},

      {Raising(Shop::CashBought), {"Cash Bought"}},
      {Raising(Shop::CardPlayerBought), {"On Card Player Bought"}},
      {Raising(Shop::CardPlayerBulkBought), {"On Card Player Bought"}},
      {Raising(Shop::CardSkillBought), {"On Card Player Bought"}},
      {Raising(Shop::CardSkillBulkBought), {"On Card Player Bought"}},
      {Raising(Shop::BoxBought), {"Box Bought"}},
      {Raising(Shop::CoinsBought), {"Coins Bought"}},
      {[] { Hub::ProductBought("7", "small", 4.99f, 80, "EUR"); }, {"ProductBought_4.99_EUR"}},

      {Raising(Progress::IncreasePlayer), {"On Increase Player"}},
      {Raising(Progress::IncreaseSkill), {"On Increase Skill"}},
      {Raising(Progress::DivisionUp), {"Division up"}},
      {Raising(Progress::DivisionDown), {"Division down"}},
      {Raising(Progress::UserLevelUp), {"Level up"}},
      {Raising(Progress::ShowScreenReview), {"Show Screen Review"}},
      {[] { Hub::SeasonRank(3); }, {"Rank_End_Season_3"}},
      {[] { Hub::SeasonRankingPosition(12); }, {"Ranking_Position_12"}},
      {Hub::SeasonButtonClick, {"Click_Season_Button"}},
      {[] { Hub::LogPhotonError(2); }, {"Photon reconnection attempt"}},
  };
  // Waking again must not double anything.
  Find<Hub>()->SetEnabled(false);
  // If enabling subscribed the hub again while its former subscriptions still stood, a name would
  // be logged twice and the comparisons below would fail.
  Find<Hub>()->SetEnabled(true);
  for (const auto& [action, names] : table) {
    action();
    // An empty list is an expectation too: the row for Chat passes only if nothing at all was
    // logged.
    EXPECT_EQ(Logged(), names);
  }
  // The TutorialStarted row leaves this mark in the preferences besides logging its name.
  EXPECT_EQ(Preferences::GetInt("tutorial_started"), 1);
}

// The same actions are played in three scenes, and the name of the active scene decides what
// becomes of them. The order of the scenes matters: the last one can still log the first match
// only because neither the replay nor the tutorial has used that milestone up.
TEST_F(Analytics, ReplaysAreNoMatchesAndTheTutorialIsNotTheFirst) {
  const auto play = [] {
    Screens::BoardEvent();
    Match::BeginGameEvent(9, 1, 0, 0);
    Match::MovementTimeoutEvent();
    WinMatch();
    return Logged();
  };
  Enter("ReplayPlayer");
  // Showing the board is still reported during a replay, while the start, the timeout and the
  // victory are dropped.
  EXPECT_THAT(play(), ElementsAre("Board"));
  Enter("Tutorial");
  // The tutorial's match is reported in full except for First_game_Began and First_game_Finished.
  EXPECT_THAT(play(), ElementsAre("Board", "Game did begin", "Movement_time_out", "Finish_Game",
                                  "Match_Won"));
  Enter("Game");
  // Checks just the two milestones, since the ordinary names of a match arrive along with them.
  EXPECT_THAT(play(), testing::IsSupersetOf({"First_game_Began", "First_game_Finished"}));
}

// The times stay clear of the thresholds by a few seconds, so the exact frame of a milestone
// doesn't matter: 59 seconds are too few, 59 + 3 = 62 are enough for the first one.
TEST_F(Analytics, PlayTimeMilestonesComeOnceForEachInstallation) {
  stage.Run(59);
  EXPECT_THAT(Logged(), IsEmpty());
  stage.Run(3);
  EXPECT_THAT(Logged(), ElementsAre("60_secs_ingame"));

  // What has been sent outlasts the restart. The 185 seconds that follow pass both thresholds, yet
  // the name for 60 seconds doesn't come again.
  stage.RestartEngine();
  StartHubs();
  stage.Run(185);
  EXPECT_THAT(Logged(), ElementsAre("180_secs_ingame"));
}

// Events from before the initialisation are lost and not held back for later: the purchase of 1
// EUR never appears, and two ends of the tutorial leave one entry.
TEST_F(Analytics, TheSocialNetworkHearsOfMilestonesOnceItIsInitialised) {
  Tutorial::TutorialEndedEvent();
  FacebookAnalyticsKVQ::Purchased(1, "EUR");
  StandIns::socialNetwork->Initialise([] {});

  Tutorial::TutorialEndedEvent();
  WinMatch();
  // The second victory adds nothing, because the achievement belongs to the first finished match.
  // The step down a division below leaves no entry either, while the step up puts its 3 into the
  // name division_up_3.
  WinMatch();
  Progress::DivisionUpEvent(3, 12);
  Progress::DivisionDownEvent(4, 12);
  FacebookAnalyticsKVQ::Purchased(4.99f, "EUR");
  EXPECT_THAT(StandIns::socialNetwork->appEvents.Entries(),
              ElementsAre("CompletedTutorial 1", "UnlockedAchievement 1 first_game_finished=1",
                          "AchievedLevel 1 division_up_3=1", "Purchase 4.99 EUR"));
}

}  // namespace
}  // namespace kv
