#include <gmock/gmock.h>

#include "collection/lineup/line_up_manager.h"
#include "collection/lineup/lineup_card.h"
#include "economy/economy_fixture.h"
#include "integrations/analytics/google_analytics_kvq.h"
#include "match/bot/bot_ai.h"
#include "platform/data/preferences.h"
#include "stand_ins/report_sinks.h"
#include "stand_ins/social/local_social_network.h"
#include "stand_ins/stand_ins.h"
#include "support/match_driver.h"
#include "support/stand_in_steps.h"
#include "support/tutorial_driver.h"

namespace kv {
namespace {

using Names = std::vector<std::string>;

class PlayedAnalytics : public EconomyTest {
protected:
  PlayedAnalytics() {
    // They would fall among the others at any point.
    for (const char* milestone : {"sent_60", "sent_180"}) Preferences::SetInt(milestone, 1);
  }

  // All that was logged since the last call, once the game has come to rest.
  Names Logged() {
    // Gives late events a second to arrive, so that they count for the action that caused them and
    // not for the next one.
    game.Run(1);
    return StandIns::analytics->events.Take();
  }

  // Taps the widgets one after the other and returns the names of the whole series, in the order
  // in which they were logged.
  Names After(std::initializer_list<std::string_view> taps) {
    for (const std::string_view widget : taps) game.Tap(widget);
    return Logged();
  }

  void WinAMatchOfOneTurn() {
    MatchDriver match(game);
    match.Search();
    // Without the bot the opponent does nothing, so one attack on its keeper decides the match.
    BotAI::instance->SetEnabled(false);
    match.KeepHand();
    while (!match.Gm().gameEnded) {
      game.Run(1.1f);
      // Either side may have the first turn. In the opponent's turn the loop passes on without
      // placing anyone.
      if (match.Gm().IsUserTurn()) {
        PlayerToken& striker = match.Place(Side::User, 50, 1);
        // The attack must wait until the token has come to rest.
        match.Settle();
        match.Attack(striker, *match.Gm().remoteKeeper);
      }
      match.PassTurn();
    }
    game.Run(3);
  }
};

// The settings of the backend have to change before the game arrives, or the match would run at
// its normal length. With a single turn and no second half it ends after one goal.
TEST_F(PlayedAnalytics, FromAWonMatchToItsOpenedBox) {
  game.GetBackend().OverrideConfig("config_max_turns", 1);
  game.GetBackend().OverrideConfig("config_game_second_half", 0);
  ArriveWith(0, 0);
  EXPECT_EQ(Logged(), (Names{"First_Login", "Login", "Home"}));

  WinAMatchOfOneTurn();
  // Names at the start and the end of a match come from several sources, so their order is left
  // open but their number isn't.
  EXPECT_THAT(Logged(), testing::UnorderedElementsAre(
                            "Board", "Begin_Game_with_Bot", "Game did begin", "First_game_Began",
                            "On Box Won", "Finish_Game", "First_game_Finished", "Match_Won"));
  game.Tap("GoHome/Button");
  game.WaitForScene("Home");
  EXPECT_EQ(Logged(), Names{"Home"});
  // The hub must survive the way through the match without gaining a twin, as two of them would
  // log everything double.
  EXPECT_EQ(FindAll<GoogleAnalyticsKVQ>().size(), 1U);

  EXPECT_EQ(After({"Slot1", "Buttons/Unlock"}),
            (Names{"Box_Begin_Unblock_First", "On Box Begin Unblock"}));
  // Moves past the time of unlocking, after which the slot offers to open.
  Pass(301);
  game.Widget("Slot1/Open");
  EXPECT_EQ(After({"Slot1"}), (Names{"Open_First_Box", "On Box Opened"}));
  SkipThroughOpening();
  ExpectInStepWithTheServer();
}

TEST_F(PlayedAnalytics, AroundTheHomeScreenAndTheShop) {
  ArriveWith(1000, 1000);
  // Drops the names of signing in and arriving.
  Logged();
  EXPECT_EQ(After({"LineupButton", "HomeButton"}), (Names{"Line_up", "Home"}));
  game.Tap("LinkButton");
  SignInAs(game, "Robin", "left foot, top corner");
  EXPECT_EQ(Logged(), Names{"FB_connect"});

  EXPECT_EQ(After({"ShopButton"}), Names{"Store"});
  EXPECT_EQ(After({"Cards/Tile1", "BuyOne"}), Names{"On Card Player Bought"});
  // Buying the whole offer logs the same name as buying a single card, and once rather than for
  // each card.
  EXPECT_EQ(After({"BuyAll"}), Names{"On Card Player Bought"});
  game.Tap("Cards/Tile6");
  FinishVideo(game);
  EXPECT_EQ(Logged(), Names{"VIDEO_VISTO"});
  EXPECT_EQ(Sent("ADS/CardBuyVideoWatched"), 1);

  ScrollShopToTheEnd();
  EXPECT_EQ(After({"CashPacks/Tile1", "BuyCash"}), Names{"Cash Bought"});
  // A pack of coins is paid for in the store, so the product is logged with its price and
  // currency. A pack of cash logs just its own name.
  EXPECT_EQ(After({"CoinPacks/Tile2", "Store/Frame/Body/Confirm"}),
            (Names{"Coins Bought", "ProductBought_4.99_EUR"}));
  // A box from the shop opens at once. As this user has opened none before, the milestone comes
  // too.
  EXPECT_EQ(After({"Boxes/Tile1", "BuyBox"}),
            (Names{"Box Bought", "Open_First_Box", "On Box Opened"}));
  SkipThroughOpening();
  ExpectInStepWithTheServer();
  EXPECT_EQ(After({"HomeButton", "SeasonButton"}), (Names{"Home", "Click_Season_Button"}));
}

TEST_F(PlayedAnalytics, AnUpgradeTheStadiumsAndASurrender) {
  // Has to be set before arriving, because the game loads the user's cards on the way home.
  game.GetBackend().SetHolding(user, 1, {1, 9});
  ArriveWith(0, 100);
  Logged();
  game.Tap("LineupButton");
  EXPECT_EQ(Logged(), Names{"Line_up"});
  // The card can be looked up only now that the line-up is on the screen.
  LineupCard& card = *LineUpManager::instance->GetCardById(1);
  game.Tap(card.GetObject());
  game.Tap(*card.improveButton);
  game.Tap("PlayerLevelUp/Continue");
  EXPECT_EQ(Logged(), Names{"On Increase Player"});

  EXPECT_EQ(After({"HomeButton", "StadiumHolder/Stadium"}), (Names{"Home", "Stadium"}));
  EXPECT_EQ(After({"Browser/Rewards"}), Names{"Info_Stadium"});
  game.Tap("DivisionInfo/Frame/Close");
  game.PressKey(Key::Back);
  // Clears whatever closing the stadiums logged, so that it doesn't mix with the match.
  Logged();

  MatchDriver match(game);
  match.Search();
  match.KeepHand();
  // Drops the names of the search and the start, which leaves the surrender by itself.
  Logged();
  game.Tap("OptionsButton");
  game.Tap("Buttons/Surrender");
  game.WaitForText("Defeat");
  // A beginner's loss costs no stars, and a match that changes no stars counts as a draw.
  EXPECT_EQ(Logged(),
            (Names{"Abandoned_Game", "Finish_Game_Draw", "Finish_Game", "First_game_Finished"}));
}

// The tutorial's match is played and reported like any other, but it is not the user's first.
TEST(TutorialAnalytics, TheTutorialMatchIsNotTheFirstMatch) {
  GameDriver game;
  TutorialDriver user(game);
  MatchDriver match(game);
  user.Begin();
  user.ObeyUntil(TutorialSequenceType::PlayerFree);
  // From here on the user is free to play, and ends turn after turn until the match is over,
  // whatever the score.
  for (match.WaitForUserTurn(); !MatchDriver::Gm().gameEnded; match.WaitForUserTurn()) {
    match.EndTurn();
  }
  game.Run(3);
  // The scores must be read before going home, as the match and its players go with their scene.
  const std::string result = fmt::format("Game_Tutorial_Result_{}-{}", match.Gm().userPlayer->score,
                                         match.Gm().remotePlayer->score);
  game.Tap("GoHome/Button");
  game.WaitForScene("Home");
  game.Run(1);

  const Names logged = StandIns::analytics->events.Take();
  // Counts the exact name. The course of a tutorial isn't fixed enough to compare the whole list,
  // so the test looks at numbers instead of order.
  const auto times = [&](std::string_view name) { return std::ranges::count(logged, name); };
  for (const char* once : {"Begin_Tutorial", "End_Tutorial", "Board", "Game did begin",
                           "Finish_Game", "Initial_Coins", "First_Login", "User_Name"}) {
    EXPECT_EQ(times(once), 1) << once;
  }
  EXPECT_EQ(times("First_game_Began") + times("First_game_Finished"), 0);
  EXPECT_EQ(times("Begin_Tutorial_Step"), times("End_Tutorial_Step") + 1) << "The last goes on";
  EXPECT_EQ(times(result), 1);
  EXPECT_THAT(StandIns::socialNetwork->appEvents.Entries(),
              testing::Contains("CompletedTutorial 1"));
}

}  // namespace
}  // namespace kv
