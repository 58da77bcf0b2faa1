/*
 * Translates game events into entries for the analytics service. OnEnable subscribes area by area:
 * events that need only a fixed name go to the Logs template, most match events go to
 * LogsOutsideReplays, and the rest have handlers that build a name or check a milestone. A
 * milestone is announced as an onboarding event, and ListenToOnboarding is where those events are
 * given their log names. Other entries come from direct calls, such as the one VideoAdsKVQ makes
 * to VideoVisto after a finished video.
 */
#include "integrations/analytics/google_analytics_kvq.h"

#include "core/analytics/analytic_boxes_event_manager.h"
#include "core/analytics/analytic_game_event_manager.h"
#include "core/analytics/analytic_others_event_manager.h"
#include "core/analytics/analytic_screens_event_manager.h"
#include "core/analytics/analytic_shop_event_manager.h"
#include "core/analytics/onboarding_event_manager.h"
#include "core/events/tutorial_event_manager.h"
#include "core/transitions/scene_names.h"
#include "core/user/user.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/data/preferences.h"
#include "platform/outside/reporting.h"

namespace kv {
namespace {

using Hub = GoogleAnalyticsKVQ;
using Onboarding = OnboardingEventManager;

constexpr float kFirstPlayTimeSeconds = 60;
constexpr float kSecondPlayTimeSeconds = 180;

void LogEvent(std::string_view name) {
  AnalyticsClient::Get().LogEvent(name);
}

// Only the exact value 1, which Reach stores, counts as reached.
bool WasReached(std::string_view milestone) {
  return Preferences::GetInt(milestone) == 1;
}

// Runs `announce` once for each installation.
void Reach(std::string_view milestone, const Action& announce) {
  if (WasReached(milestone)) return;
  // The mark is stored after the announcement, so one that throws leaves the milestone open for
  // another try.
  announce();
  Preferences::SetInt(milestone, 1);
}

// The two services hear of the video differently: analytics gets one fixed name, while attribution
// gets the caller's event name with the type of reward as a parameter.
void ReportVideo(std::string_view attributionEvent, std::string_view rewardType) {
  LogEvent("VIDEO_VISTO");
  AttributionClient::Get().SendEvent(attributionEvent, {{"reward_type", std::string(rewardType)}});
}

}  // namespace

// With the name as a template argument, each text yields its own member function, which Listen can
// take by pointer without a handwritten handler for every event.
template <Hub::Name name>
void GoogleAnalyticsKVQ::Logs() {
  LogEvent(name.text);
}

template <Hub::Name name>
void GoogleAnalyticsKVQ::LogsOutsideReplays() {
  // The scene is checked when the event arrives and not when subscribing, because this object
  // lives on through scene changes.
  if (!IsReplayScene()) LogEvent(name.text);
}

void GoogleAnalyticsKVQ::OnCreate() {
  // The subscriptions cover both menus and matches, so the component has to outlive the scene in
  // which it was created.
  GetObject().KeepAcrossScenes();
}

void GoogleAnalyticsKVQ::OnEnable() {
  ListenToTutorial();
  ListenToOnboarding();
  ListenToMatches();
  ListenToScreens();
  ListenToBoxes();
  ListenToShop();
  ListenToProgress();
}

void GoogleAnalyticsKVQ::ListenToTutorial() {
  using Tutorial = TutorialEventManager;
  Listen(Tutorial::TutorialStarted, &Hub::OnTutorialBegin);
  Listen(Tutorial::TutorialEnded, &Hub::Logs<"End_Tutorial">);
  Listen(Tutorial::TutorialSequenceStarted, &Hub::Logs<"Begin_Tutorial_Step">);
  Listen(Tutorial::TutorialSequenceEnded, &Hub::Logs<"End_Tutorial_Step">);
}

void GoogleAnalyticsKVQ::ListenToOnboarding() {
  Listen(Onboarding::InitialCoins, &Hub::Logs<"Initial_Coins">);
  Listen(Onboarding::InitialCash, &Hub::Logs<"Initial_Cash">);
  Listen(Onboarding::InitialCardsPlayers, &Hub::Logs<"Initial_Cards_Players">);
  Listen(Onboarding::InitialCardsSkills, &Hub::Logs<"Initial_Cards_Skills">);
  Listen(Onboarding::FBConnect, &Hub::Logs<"FB_connect">);
  Listen(Onboarding::OpenFirstBox, &Hub::Logs<"Open_First_Box">);
  Listen(Onboarding::UnlockFirstBox, &Hub::Logs<"Box_Begin_Unblock_First">);
  Listen(Onboarding::Ingame60secs, &Hub::Logs<"60_secs_ingame">);
  Listen(Onboarding::Ingame180secs, &Hub::Logs<"180_secs_ingame">);
  Listen(Onboarding::FirstGameBegan, &Hub::Logs<"First_game_Began">);
  Listen(Onboarding::FirstGameFinished, &Hub::Logs<"First_game_Finished">);
  Listen(Onboarding::GameTutorialResult, &Hub::OnGameTutorialResult);
  Listen(Onboarding::FirstLogin, &Hub::Logs<"First_Login">);
  Listen(Onboarding::Login, &Hub::OnLogin);
}

void GoogleAnalyticsKVQ::ListenToMatches() {
  using Match = AnalyticGameEventManager;
  // Starting and finishing a match have their own handlers because they also decide the
  // first-match milestones. The other match events need only the replay check.
  Listen(Match::BeginGame, &Hub::OnBeginGame);
  Listen(Match::BeginGameWithBot, &Hub::LogsOutsideReplays<"Begin_Game_with_Bot">);
  Listen(Match::FinishGame, &Hub::OnFinishGame);
  Listen(Match::AbandonedGame, &Hub::LogsOutsideReplays<"Abandoned_Game">);
  Listen(Match::FinishGameDraw, &Hub::LogsOutsideReplays<"Finish_Game_Draw">);
  Listen(Match::MovementTimeout, &Hub::LogsOutsideReplays<"Movement_time_out">);
  Listen(Match::GameLostDesconexion, &Hub::LogsOutsideReplays<"Game_Lost_Desconexion">);
  Listen(Match::GameWonDesconexion, &Hub::LogsOutsideReplays<"Game_Won_Desconexion">);
  Listen(Match::MatchwithChat, &Hub::LogsOutsideReplays<"Match_With_Chat">);
}

void GoogleAnalyticsKVQ::ListenToScreens() {
  using Screens = AnalyticScreensEventManager;
  Listen(Screens::Home, &Hub::Logs<"Home">);
  Listen(Screens::Board, &Hub::Logs<"Board">);
  Listen(Screens::Lineup, &Hub::Logs<"Line_up">);
  Listen(Screens::Store, &Hub::Logs<"Store">);
  // The logged text need not follow the event's name: Division goes out as Stadium here, and
  // UserRegister as User_Name below. Search for the text when tracing an entry back to its event.
  Listen(Screens::Division, &Hub::Logs<"Stadium">);
  Listen(Screens::DivisionInfo, &Hub::Logs<"Info_Stadium">);
  Listen(Screens::UserRegister, &Hub::Logs<"User_Name">);
}

void GoogleAnalyticsKVQ::ListenToBoxes() {
  using Boxes = AnalyticBoxesEventManager;
  Listen(Boxes::BoxWon, &Hub::Logs<"On Box Won">);
  Listen(Boxes::BoxBeginUnblock, &Hub::OnBoxBeginUnblock);
  Listen(Boxes::BoxUnblockbyCoins, &Hub::Logs<"On Box Unblocked by Coins">);
  Listen(Boxes::BoxOpened, &Hub::OnBoxOpened);
}

void GoogleAnalyticsKVQ::ListenToShop() {
  using Shop = AnalyticShopEventManager;
  Listen(Shop::CashBought, &Hub::Logs<"Cash Bought">);
  // The loop holds pointers so that it subscribes to the events themselves and not to copies. All
  // four must share one type for the list to compile, and all four are logged under the same name.
  for (auto* cardBought : {&Shop::CardPlayerBought, &Shop::CardPlayerBulkBought,
                           &Shop::CardSkillBulkBought, &Shop::CardSkillBought}) {
    Listen(*cardBought, &Hub::Logs<"On Card Player Bought">);
  }
  Listen(Shop::BoxBought, &Hub::Logs<"Box Bought">);
  Listen(Shop::CoinsBought, &Hub::Logs<"Coins Bought">);
}

void GoogleAnalyticsKVQ::ListenToProgress() {
  using Progress = AnalyticOthersEventManager;
  Listen(Progress::IncreasePlayer, &Hub::Logs<"On Increase Player">);
  Listen(Progress::IncreaseSkill, &Hub::Logs<"On Increase Skill">);
  Listen(Progress::DivisionUp, &Hub::Logs<"Division up">);
  Listen(Progress::DivisionDown, &Hub::Logs<"Division down">);
  Listen(Progress::UserLevelUp, &Hub::Logs<"Level up">);
  Listen(Progress::ShowScreenReview, &Hub::Logs<"Show Screen Review">);
}

void GoogleAnalyticsKVQ::OnTutorialBegin() {
  // Start-up reads it: a nameless user who never got this far begins again.
  Preferences::SetInt("tutorial_started", 1);
  LogEvent("Begin_Tutorial");
}

void GoogleAnalyticsKVQ::OnGameTutorialResult(const std::string& result) {
  // The result becomes part of the name, so every distinct value makes a separate event: "Won"
  // would give Game_Tutorial_Result_Won.
  LogEvent("Game_Tutorial_Result_" + result);
}

void GoogleAnalyticsKVQ::OnLogin() {
  // The milestone comes first, so the first login is announced before the ordinary entry. Later
  // logins add only the latter.
  Reach("first_login", Onboarding::FirstLoginEvent);
  LogEvent("Login");
}

void GoogleAnalyticsKVQ::OnBeginGame() {
  // Leaving before the milestone check keeps a watched replay from using up the first match.
  if (IsReplayScene()) return;
  LogEvent("Game did begin");
  // A tutorial match is logged as begun but leaves the milestone for the first real match.
  if (!IsActiveScene(kTutorialScene)) Reach("first_match_start", Onboarding::FirstGameBeganEvent);
}

// Of the five values only the stars matter here. A first real match won with 2 stars logs
// Finish_Game, announces the first finished game and then logs Match_Won; with 0 stars the last
// entry is left out.
void GoogleAnalyticsKVQ::OnFinishGame(int, int, int starsWon, int, int) {
  if (IsReplayScene()) return;
  LogEvent("Finish_Game");
  if (!IsActiveScene(kTutorialScene)) Reach("first_match_end", Onboarding::FirstGameFinishedEvent);
  if (starsWon > 0) LogEvent("Match_Won");
}

void GoogleAnalyticsKVQ::OnBoxBeginUnblock(int, int, int box, int) {
  // The box is captured because Reach takes an action without arguments. It is passed on only the
  // first time, and the general entry below is logged every time.
  Reach("first_box_unblock", [box] { Onboarding::UnlockFirstBoxEvent(box); });
  LogEvent("On Box Begin Unblock");
}

void GoogleAnalyticsKVQ::OnBoxOpened(const std::string&, int, int, int box, int, int, int, int,
                                     int) {
  Reach("first_box", [box] { Onboarding::OpenFirstBoxEvent(box); });
  LogEvent("On Box Opened");
}

// The two results for AFK arrive by direct call and not by event, but using the template gives
// them the same replay check as the other match entries.
void GoogleAnalyticsKVQ::OnGameWonAFK() {
  LogsOutsideReplays<"Game_Won_AFK">();
}
void GoogleAnalyticsKVQ::OnGamelostAFK() {
  LogsOutsideReplays<"Game_Lost_AFK">();
}

// Looks once a second until both milestones are stored. The times are compared with Time::RealNow
// and not counted here, so a routine started late, at 200 seconds, announces both in its first
// pass, the shorter one first. If both were stored in an earlier session, it waits one second and
// ends.
Routine GoogleAnalyticsKVQ::TimeCountRoutine() {
  do {
    co_await Seconds(1);
    if (Time::RealNow() > kFirstPlayTimeSeconds) {
      Reach("sent_60", [] {
        LogDebug("Seding 60");
        Onboarding::Ingame60secsEvent();
      });
    }
    if (Time::RealNow() > kSecondPlayTimeSeconds) Reach("sent_180", Onboarding::Ingame180secsEvent);
  } while (!WasReached("sent_60") || !WasReached("sent_180"));
}

void GoogleAnalyticsKVQ::SeasonRank(int rankNumber) {
  LogEvent(fmt::format("Rank_End_Season_{}", rankNumber));
}

// Each position gets a name of its own: 12 gives Ranking_Position_12.
void GoogleAnalyticsKVQ::SeasonRankingPosition(int position) {
  LogEvent(fmt::format("Ranking_Position_{}", position));
}

void GoogleAnalyticsKVQ::SeasonButtonClick() {
  LogEvent("Click_Season_Button");
}
// The error code is accepted but not logged, so all errors add to one count.
void GoogleAnalyticsKVQ::LogPhotonError(int) {
  LogEvent("Photon reconnection attempt");
}

void GoogleAnalyticsKVQ::ProductBought(std::string_view, std::string_view, float price, int,
                                       std::string_view currencyCode) {
  // Price and currency are both in the name, so a price of 4.99 in EUR gives
  // ProductBought_4.99_EUR and each pair is counted apart.
  LogEvent(fmt::format("ProductBought_{}_{}", price, currencyCode));
}

void GoogleAnalyticsKVQ::VideoVisto(std::string_view rewardType) {
  ReportVideo("video_reward", rewardType);
}

// Analytics receives the same entry as for a rewarded video; only the attribution event and its
// reward type tell the two apart.
void GoogleAnalyticsKVQ::InterstitialVisto() {
  ReportVideo(AttributionClient::kAdViewEvent, "No reward");
}

void GoogleAnalyticsKVQ::SetUserID() {
  // Reads the id at the moment of the call, so the user has to be known by then. The client takes
  // it as decimal text.
  AnalyticsClient::Get().SetUserId(std::to_string(User::id));
}

void GoogleAnalyticsKVQ::Event_Coins_Won_because_ads(std::string_view, std::string_view, float) {
  LogEvent("Event_Coins_Won_because_ads");
}

void GoogleAnalyticsKVQ::FirstBoxVideoRequested() {
  LogEvent("Video request");
}
void GoogleAnalyticsKVQ::FirstBoxVideoFinished() {
  LogEvent("Video request");
}

}  // namespace kv
