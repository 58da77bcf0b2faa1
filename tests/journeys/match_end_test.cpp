/*
 * Plays short matches to each kind of ending and checks what the end screen tells and what reaches
 * the home screen. PlayOut brings about a win, a loss or a draw by play, while other tests call
 * the game manager's surrender or disconnection directly. Stars, cash and configuration are set on
 * the backend before the match starts, since the game and its rewards depend on them. The end
 * screen takes seconds to build up, so the checks come after a fixed run of game time. The search,
 * the versus screen, the options and other screen shapes are covered too.
 */
#include "core/events/event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/screen/render_camera_with_mat.h"
#include "core/services/services.h"
#include "core/user/user.h"
#include "economy/boxes/meter_box_controllers.h"
#include "home/divisions/division_manager.h"
#include "home/header/header_menu.h"
#include "match/online/network_manager.h"
#include "match_view/end/end_game_animation.h"
#include "match_view/view_test.h"

namespace kv {

namespace {

class MatchEnd : public ViewTest {
protected:
  // A match of one turn each, in which the side named scores once.
  void PlayOut(std::optional<Side> scorer) {
    StartMatch(1);
    // Either side may have the kick-off, so each pass looks at whose turn it is instead of
    // counting. With no scorer both sides just pass, which gives 0-0.
    while (!Gm().gameEnded) {
      if (scorer == Side::User && Gm().IsUserTurn()) {
        // A figure this strong beats the keeper in one attack, and with one turn each that makes
        // exactly one goal.
        PlayerToken& striker = match.Place(Side::User, 50, 1);
        match.Settle();
        match.Attack(striker, *Gm().remoteKeeper);
      } else if (scorer == Side::Rival && !Gm().IsUserTurn()) {
        // The rival's attack comes in by token id through the entry for remote moves, not through
        // a drag.
        Gm().AttackKeeperFromRemote(match.Place(Side::Rival, 50, 1).id);
        match.Settle();
      }
      Pass();
    }
    // Time for the end screen to appear with its title, score and rewards.
    game.Run(3);
  }

  // The user's goals come first, also after a defeat.
  void ExpectResult(std::string_view title, std::string_view score) {
    EXPECT_EQ(TextOf("Column/Title/Title"), title);
    EXPECT_EQ(TextOf("Column/Score/Text"), score);
  }

  void GoHomeBy(std::string_view button) {
    game.Tap(button);
    game.WaitForScene("Home", 3);
  }

  // Call it before the match starts: it creates the user, and the game has to find the stars when
  // it loads.
  void StartWithStars(int stars) {
    game.GetBackend().SetBalances(game.CreateUser(), {.stars = stars});
  }
};

TEST_F(MatchEnd, TheSearchAndTheVersusScreenLeadIntoTheMatch) {
  game.ArriveHome();
  match.Search();
  game.Run(1.8f);
  EXPECT_TRUE(game.Shows("Looking for an opponent"));
  game.Screenshot("search");
  game.WaitForText("Rival found!");
  game.Run(0.5f);
  // Once a rival is found it is too late to cancel.
  EXPECT_FALSE(IsShown("CancelSearch"));
  const Clips heard = sounds.Take("Search");
  // Reading the first and last clip needs a list that is not empty, so this check ends the test if
  // it fails.
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), "whoosh");
  EXPECT_EQ(heard.back(), "found");
  game.Screenshot("search_found");

  game.Widget("Versus");
  game.Run(3.3f);
  EXPECT_EQ(TextOf("User/Card/Name"), "Robin");
  EXPECT_EQ(TextOf("Rival/Card/Name"), Gm().GetRivalName());
  EXPECT_EQ(TextOf("Rival/Card/Division/Text"), "DIVISION 9");
  // Remembered while the versus screen is up, to compare its promise with the side that really
  // begins.
  const bool userKicksOff = IsShown("User/Card/KickOff");
  game.Screenshot("versus");
  match.WaitForMulligan();
  EXPECT_EQ(Gm().IsUserTurn(), userKicksOff);
  EXPECT_EQ(sounds.Take("Versus"), (Clips{"whoosh", "wheel", "found"}));
}

TEST_F(MatchEnd, TheSearchCanBeCancelledAndStartedAgain) {
  game.ArriveHome();
  match.Search();
  game.Tap("CancelSearch");
  game.WaitForScene("Home", 5);
  // A search that was not truly stopped would find its rival in these seconds and bring its canvas
  // back.
  game.Run(2);
  EXPECT_FALSE(IsShown("SearchCanvas"));
  match.Search();
  match.WaitForMulligan();
}

TEST_F(MatchEnd, AWinShowsItsRewards) {
  PlayOut(Side::User);
  ExpectResult("Victory!", "1-0");
  EXPECT_EQ(TextOf("Stars/Caption"), "+30");
  EXPECT_EQ(TextOf("Row/Cash/Caption"), "x40");
  EXPECT_TRUE(IsShown("Row/Box") && IsShown("DoubleReward"));
  game.Screenshot("end_win");

  // Called directly to show a win past the day's cash and with all box slots taken: the cash row
  // goes, while the box row stays and says why it is empty.
  Find<EndGameAnimation>()->SetReward(0, nullptr);
  EXPECT_FALSE(IsShown("Row/Cash"));
  EXPECT_EQ(TextOf("Row/Box/Caption"), "No free box slot");
  GoHomeBy("GoHome/Button");
}

TEST_F(MatchEnd, AWinsEarningsFlyInAndEndAtTheBackendsValues) {
  PlayOut(Side::User);
  // Taken from the backend before leaving, as the value the counters must reach in the end.
  const server::Balances earned = game.GetBackend().BalancesOf(User::id);
  // Has to exist before the way home begins, or it would miss the first landings.
  const EventRecorder landings(HomeEventManager::RewardHome);
  GoHomeBy("GoHome/Button");
  game.RunUntil(
      "the counters start over", [] { return User::stars == 0; }, 1);
  // The header starts from the balance before the win, 40 less than the backend already holds, and
  // counts up as the pieces land.
  EXPECT_EQ(User::cash, earned.cash - 40);
  game.Run(4);
  // Two rewards fly in as four pieces each and one as a single piece, nine in all.
  EXPECT_EQ(landings.Count(), 4 + 4 + 1);
  EXPECT_EQ(Find<HeaderMenu>()->cash->text, std::to_string(earned.cash));
  EXPECT_EQ(Find<DivisionManager>()->userStars->text, "30/90");
  EXPECT_EQ(Find<GoalBoxController>()->goalsText->text, "1/10");
}

TEST_F(MatchEnd, OnceTheDaysCashIsEarnedAWinOffersNoVideo) {
  game.ArriveHome();
  // Wins a match by calls to the backend alone and returns the cash it paid. Repeating this until
  // it pays nothing uses up the day's cash without playing each match on screen.
  const auto winUnseen = [&] {
    game.CallAs(Services::userTicket, "Matches", "initializeMatch", {{"rivalID", "-1"}});
    game.CallAs(Services::userTicket, "Matches", "startMatch", {});
    // Played unseen, but for as long as a whole match takes.
    game.GetClock().Advance(40);
    const Json reply =
        game.CallAs(Services::userTicket, "Matches", "storeMatchResult",
                    {{"result", "1"}, {"userScore", "1"}, {"rivalScore", "0"}, {"rivalID", "-1"}});
    // Wiping the balances keeps the stars of these wins, 30 each, from adding up to a promotion,
    // which has an end screen of its own.
    game.GetBackend().SetBalances(User::id, {});
    return reply["Matches"]["rewardCash"].Int();
  };
  while (winUnseen() > 0) continue;

  PlayOut(Side::User);
  ExpectResult("Victory!", "1-0");
  // The offer doubles the cash, so without cash there is nothing to offer.
  EXPECT_FALSE(IsShown("Row/Cash") || IsShown("DoubleReward"));
}

TEST_F(MatchEnd, APromotionShowsTheNewStadium) {
  // A win brings 30 stars, and 80 + 30 = 110 passes the 90 that the lowest division asks for.
  StartWithStars(80);
  PlayOut(Side::User);
  ExpectResult("Victory!", "1-0");
  EXPECT_TRUE(IsShown("Promotion/NewStadium/Stadium_8(Clone)"));
  // The way through the new division replaces the ordinary button home.
  EXPECT_FALSE(IsShown("GoHome"));
  game.Screenshot("end_promotion");
  game.Tap("GoToDivision/Button");
  // The flag must be set on the way out, before the home scene is there to act on it.
  game.RunUntil(
      "the home screen is told of the promotion", [] { return User::shouldDivUp; }, 1);
  game.WaitForScene("Home", 3);
}

TEST_F(MatchEnd, ADrawBringsNothing) {
  PlayOut(std::nullopt);
  ExpectResult("Draw", "0-0");
  EXPECT_FALSE(IsShown("Row/Cash") || IsShown("Row/Box") || IsShown("DoubleReward"));
  game.Screenshot("end_draw");
  GoHomeBy("GoHome/Button");
}

TEST_F(MatchEnd, ALossCostsStarsInTheHigherDivisions) {
  game.GetBackend().OverrideConfig("config_offline_mode_active", 1);
  // Enough stars to be in a division where a defeat costs 30, unlike the beginner's loss that
  // costs nothing.
  StartWithStars(1500);
  StartMatch(7);
  FillRows();
  EXPECT_TRUE(Find<RenderCameraWIthMat>()->IsEnabled());
  game.Screenshot("division_2");
  // Surrendering is the quickest defeat and costs the same stars as a lost match.
  Gm().Surrender();
  game.Run(4);
  EXPECT_EQ(TextOf("Stars/Caption"), "-30");
  EXPECT_FALSE(IsShown("NoStarsLost"));
}

TEST_F(MatchEnd, ABeginnersLossCostsNoStars) {
  PlayOut(Side::Rival);
  ExpectResult("Defeat", "0-1");
  EXPECT_EQ(TextOf("Stars/Caption"), "0");
  EXPECT_TRUE(IsShown("NoStarsLost"));
  game.Screenshot("end_lose");
  GoHomeBy("GoHome/Button");
}

TEST_F(MatchEnd, TheOptionsSurrenderAndTheirMuteLastsIntoTheNextMatch) {
  StartMatch(7);
  game.Tap("OptionsButton");
  game.Tap("Buttons/Sound");
  EXPECT_EQ(Audio::MasterVolume(), 0);
  game.Run(0.3f);
  game.Screenshot("match_options");
  game.Tap("Buttons/Surrender");
  game.WaitForText("Defeat");
  // On the end screen the back key must not open the options again.
  game.PressKey(Key::Back);
  EXPECT_FALSE(IsShown("OptionsCanvas/Options"));
  GoHomeBy("GoHome/Button");

  match.Search();
  match.WaitForMulligan();
  // During play the same key opens the options, which still show the mute from the match before.
  game.PressKey(Key::Back);
  game.WaitForText("Sound: off", 1);
  game.Tap("Buttons/Sound");
  EXPECT_EQ(Audio::MasterVolume(), 1);
  game.PressKey(Key::Back);
  EXPECT_FALSE(IsShown("OptionsCanvas/Options"));
}

TEST_F(MatchEnd, ARivalsSurrenderIsExplainedBeforeTheWin) {
  StartMatch(7);
  Gm().RivalSurrendered();
  // The notice shows first and makes room for the result only later, so the test looks once at 0.7
  // seconds and again two seconds on.
  game.Run(0.7f);
  EXPECT_TRUE(game.Shows("Your rival has surrendered"));
  game.Screenshot("rival_surrendered");
  game.Run(2);
  EXPECT_FALSE(IsShown("RivalSurrendered"));
  // Nobody scored, yet a surrender counts as a 1-0 win.
  ExpectResult("Victory!", "1-0");
}

TEST_F(MatchEnd, ARivalWhoLeavesIsExplainedBeforeTheWin) {
  // With this setting on, a bot could take over for the missing rival and the match would go on.
  game.GetBackend().OverrideConfig("config_use_bot_if_disconnected_during_match", 0);
  StartMatch(7);
  Gm().isBotGame = false;  // As against a person.
  Gm().RivalDisconnected();
  game.Run(0.7f);
  EXPECT_TRUE(game.Shows("Your rival has left"));
  game.Run(2);
  EXPECT_FALSE(IsShown("RivalDisconnected"));
  ExpectResult("Victory!", "1-0");
  GoHomeBy("GoHome/Button");
}

TEST_F(MatchEnd, ALostConnectionIsExplainedAndLeavesAWayHome) {
  game.GetBackend().OverrideConfig("config_use_bot_if_disconnected_during_match", 0);
  StartMatch(7);
  // The options are open when the connection goes, and must not block the result or the button
  // home.
  game.Tap("OptionsButton");
  Gm().ConnectionLost();
  game.Run(0.7f);
  EXPECT_TRUE(game.Shows("Connection lost"));
  game.Run(3);
  // The score stays as it was played, though the match counts as lost.
  ExpectResult("Defeat", "0-0");
  GoHomeBy("GoHome/Button");
}

TEST_F(MatchEnd, AFriendlyHasNoRewardsAndItsButtonLeavesByItself) {
  StartMatch(7);
  // Set before the match ends, as the result and the button's behaviour depend on it.
  Gm().netManager->isPrivate = true;
  Gm().RivalSurrendered();
  game.Run(3);
  EXPECT_EQ(TextOf("Stars/Caption"), "+0");
  EXPECT_FALSE(IsShown("Row/Cash") || IsShown("Row/Box") || IsShown("DoubleReward"));
  EventRecorder ordinaryExit(EventManager::SceneLoadingStarted);
  GoHomeBy("GoHome/Button");
  // A friendly leaves by a path of its own, which must not raise the event of the ordinary exit.
  EXPECT_EQ(ordinaryExit.Count(), 0);
}

TEST_F(MatchEnd, TheViewsFitOtherShapesOfScreen) {
  StartMatch(7);
  FillRows();
  for (const auto& [name, pixels] :
       {std::pair{"tablet", Vec2(1024, 768)}, {"wide", Vec2(2400, 1080)}}) {
    game.ResizeWindow(pixels);
    // The layout needs a moment after a resize before positions are worth checking.
    game.Frames(2);
    for (const auto* widget :
         {"OptionsButton", "EndTurnButton", "UserChat/ChatHolder/ChatButton"}) {
      // Being visible is not enough: at 4:3 and at 20:9 each button must be within reach of a tap.
      EXPECT_TRUE(game.CanTap(game.Widget(widget))) << widget;
    }
    game.Screenshot(fmt::format("match_views_{}", name));
  }
}

}  // namespace

}  // namespace kv
