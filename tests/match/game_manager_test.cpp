/*
 * Drives whole matches from their first turn to their ending and checks the turn order, the clock,
 * the stored result and the events that go out. MatchFlow sets up a table, and its tests then move
 * the clock or call the manager directly as a rival, a user or the network would. Much of what
 * follows is delayed, so a test lets frames run before it reads the outcome. Stored results are
 * read back from the last request to kStore, and several tests count those requests because an
 * ending must be recorded once, whatever arrives after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/game_event_manager.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "match/bot/bot_ai.h"
#include "match/online/network_manager.h"
#include "platform/ui/image.h"
#include "support/event_recorder.h"
#include "support/match_driver.h"

namespace kv {
namespace {

using testing::ElementsAre;

constexpr char kStore[] = "Matches/storeMatchResult";

class MatchFlow : public testing::Test {
protected:
  // Static, so that lambdas without a capture, such as the one in RunOutTheClock, can use it.
  static GameManager& Gm() { return MatchDriver::Gm(); }

  // In the user's turn, against a rival who does nothing and is taken for a person.
  void StartAgainstAPerson() {
    match.SetUpTable();
    Gm().isBotGame = false;
    Gm().turnTime = 40;
  }
  // Puts the last stored form into one text, seen from the user: "-1 0-2" is a defeat in which the
  // rival scored twice, "0 0-0" a draw.
  std::string Stored() {
    const Form form = game.Network().Last(kStore).form;
    return fmt::format("{} {}-{}", *form.Find("result"), *form.Find("userScore"),
                       *form.Find("rivalScore"));
  }
  void RunOutTheClock() {
    // Moving the clock ends nothing by itself. The manager notices the lapse in a later frame,
    // hence the run that follows.
    game.GetClock().Advance(Gm().GetRemainingTime());
    game.RunUntil(
        "the turn is over", [] { return !Gm().IsUserTurn(); }, 2);
  }

  // Must stay ahead of match, which is built from it and destroyed before it.
  GameDriver game;
  MatchDriver match{game};
};

TEST_F(MatchFlow, OnlyTheSideOnTurnEndsItAndManaGrowsToFive) {
  match.SetUpTable();
  Gm().userPlayer->RestartMana();
  const int first = Gm().turnNumber;
  std::vector<int> mana;
  for (int round = 0; round < 5; ++round) {
    // Of the four calls in a round, this one and the second Gm().EndTurn() come from the side that
    // is not on turn and must be ignored. Two turns pass per round, so five rounds add 10 to
    // turnNumber. The fifth round repeats 5, which shows the limit.
    BotAI::instance->EndTurn();
    EXPECT_TRUE(Gm().IsUserTurn());
    Gm().EndTurn();
    Gm().EndTurn();
    BotAI::instance->EndTurn();
    mana.push_back(Gm().userPlayer->currentMana);
  }
  EXPECT_THAT(mana, ElementsAre(2, 3, 4, 5, 5));
  EXPECT_EQ(Gm().turnNumber, first + 10);
}

TEST_F(MatchFlow, TheLastTenSecondsAreCountedDown) {
  StartAgainstAPerson();
  EventRecorder hurries(GameEventManager::HurryUp);
  // Leaves 11 seconds. After 0.7 there are 10.3 left and nothing may hurry yet; one second later,
  // at 9.3, the countdown runs; after four more, about 5.3 of the ten remain.
  game.GetClock().Advance(Gm().GetRemainingTime() - 11);
  game.Run(0.7f);
  EXPECT_EQ(hurries.Count(), 0);
  game.Run(1);
  EXPECT_TRUE(Gm().TimeAnim->IsActive());
  game.Run(4);
  EXPECT_NEAR(Gm().countDownUser->fillAmount, 0.6f, 0.1f);
  // Ending the turn early must empty the dial at once and raise no second HurryUp.
  match.EndTurn();
  game.Run(0.2f);
  EXPECT_EQ(Gm().countDownUser->fillAmount, 0);
  EXPECT_EQ(hurries.Count(), 1);
}

TEST_F(MatchFlow, ThreeIdleTurnsInARowLoseTheMatchOnce) {
  StartAgainstAPerson();
  // With this off, a lost connection ends the match instead of bringing in the computer, so the
  // later ConnectionLost really could store a second result.
  Config::useBotIfDisconnectedDuringMatch = false;
  const auto idle = [&] {
    RunOutTheClock();
    match.PassTurn();
  };
  idle();
  match.Hand().DestroyAllCards();
  match.Play(match.Give(MakePlayerCard(1, 1)));
  idle();
  // One pass for the user and one for the rival. The counter is back at 0 afterwards, so the two
  // earlier timeouts don't add to the three below, and the third of those ends the match.
  match.PassTurn();
  match.PassTurn();
  EXPECT_EQ(Gm().numTurnsTimeout, 0);
  idle();
  idle();
  EXPECT_FALSE(Gm().gameEnded);
  idle();
  EXPECT_TRUE(Gm().gameEnded);
  Gm().ConnectionLost();
  game.Run(2);
  EXPECT_EQ(Stored(), "-1 0-0");
  EXPECT_EQ(game.Network().Count(kStore), 1);
  EXPECT_EQ(Scenes::ActiveName(), "Game");
}

TEST_F(MatchFlow, TheComputerTakesOverFromAnIdleRival) {
  StartAgainstAPerson();
  // Starts the watch on the rival. About 51.5 seconds into the rival's turn the person is still
  // waited for; a second later the computer has the seat and the user has the turn.
  Gm().CheckRivalAFK();
  match.PassTurn();
  game.GetClock().Advance(51);
  game.Run(0.5f);
  EXPECT_FALSE(Gm().isBotGame);
  game.Run(1);
  EXPECT_TRUE(Gm().isBotGame);
  EXPECT_TRUE(Gm().IsUserTurn());

  match.PassTurn();
  // Against the computer a lost connection must change nothing. Were it taken as a second
  // take-over, the turn would jump back to the user.
  Gm().ConnectionLost();
  EXPECT_FALSE(Gm().IsUserTurn());
}

// One way for a match to end: the method that brings it about and the text that Stored must then
// give. The name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct Ending {
  const char* name;
  void (GameManager::*end)();
  const char* stored;
};

class MatchEnding : public MatchFlow, public testing::WithParamInterface<Ending> {};

TEST_P(MatchEnding, IsStoredOnceWhateverFollows) {
  StartAgainstAPerson();
  Config::useBotIfDisconnectedDuringMatch = false;
  EventRecorder ends(GameEventManager::GameEnd);
  // A score other than zero shows that the real score is stored. A walk-over gives the user one
  // goal and the win, even from behind: 0-2 becomes "1 1-2".
  Gm().remotePlayer->score = 2;
  (Gm().*GetParam().end)();
  // These four calls try to end the match again, for either side. After the first ending none may
  // change the result, send it again or repeat GameEnd.
  Gm().EndTurn();
  BotAI::instance->EndTurn();
  Gm().RivalSurrendered();
  Gm().Surrender();
  game.Run(1);
  EXPECT_EQ(Stored(), GetParam().stored);
  EXPECT_EQ(game.Network().Count(kStore), 1);
  EXPECT_EQ(ends.Count(), 1);
}

// The prefix is left empty, so the tests are called
// MatchEnding.IsStoredOnceWhateverFollows/LastTurn and so on.
INSTANTIATE_TEST_SUITE_P(
    , MatchEnding,
    testing::Values(Ending{"LastTurn", &GameManager::EndGame, "-1 0-2"},
                    Ending{"Surrender", &GameManager::Surrender, "-1 0-2"},
                    Ending{"RivalSurrenders", &GameManager::RivalSurrendered, "1 1-2"},
                    Ending{"RivalLeaves", &GameManager::RivalDisconnected, "1 1-2"},
                    Ending{"ConnectionLost", &GameManager::ConnectionLost, "-1 0-2"}),
    [](const auto& ending) { return ending.param.name; });

TEST_F(MatchFlow, AWalkOverStandsWhenTheConnectionIsLostAfterIt) {
  StartAgainstAPerson();
  EventRecorder ends(GameEventManager::GameEnd);
  EventRecorder wins(GameEventManager::GameWin);
  Gm().RivalSurrendered();
  Gm().ConnectionLost();
  game.WaitForText("Victory!");
  EXPECT_EQ(game.Network().Count(kStore), 1);
  EXPECT_EQ(ends.Count(), 1);
  EXPECT_EQ(wins.Count(), 1);
}

TEST_F(MatchFlow, ASkillThatLandsAfterTheFinalWhistleScoresNothing) {
  match.SetUpTable();
  // Turns count from 0 and each side has maxTurns of them, so this is the last one: with 10 each
  // it would be number 19.
  Gm().turnNumber = 2 * Gm().maxTurns - 1;
  match.Hold(match.Give(MakePlayerCard(1, 1, R"({"sk_damage":10,"target":5})")), match.OpenPitch());
  game.Release();
  // Ends the match right after the release, while the card's skill is still under way. The token
  // still reaches the row, but its 10 damage must not become a goal.
  Gm().EndTurn();
  match.Settle();
  ASSERT_EQ(match.Row(Side::User).size(), 1);
  EXPECT_EQ(Stored(), "0 0-0");
  EXPECT_EQ(Gm().userPlayer->score, 0);
}

TEST_F(MatchFlow, APrivateMatchIsNeitherTakenOverNorStored) {
  StartAgainstAPerson();
  EventRecorder wins(GameEventManager::GameWin);
  Gm().netManager->isPrivate = true;
  Gm().RivalDisconnected();
  game.Run(1);
  // The first value is the user's score, here the goal of the walk-over. The zeros stand where no
  // rewards were received.
  EXPECT_THAT(wins.Calls(), ElementsAre(std::tuple(1, 0, 0)));
  EXPECT_EQ(game.Network().Count(kStore), 0);
}

TEST_F(MatchFlow, AResultThatCannotBeStoredIsStillAnnounced) {
  match.SetUpTable();
  EventRecorder wins(GameEventManager::GameWin);
  // Affects the next store request alone. The win must still be announced, without rewards, and
  // the way home must stay open.
  game.Network().FailNext(kStore);
  Gm().userPlayer->score = 2;
  Gm().EndGame();
  game.AcceptOverlay("Service unavailable");
  EXPECT_THAT(wins.Calls(), ElementsAre(std::tuple(2, 0, 0)));
  game.Run(3);
  EXPECT_FALSE(game.Shows("No free box slot"));
  game.Tap("GoHome/Button");
  game.WaitForScene("Home");
}

// No real match against the computer is won this soon, so the backend refuses the result, and the
// game takes that as it takes any failed reply.
TEST_F(MatchFlow, AWinThatComesTooSoonIsRefusedAndAnnouncedWithoutRewards) {
  match.SetUpTable();
  const server::Balances before = game.GetBackend().BalancesOf(User::id);
  EventRecorder wins(GameEventManager::GameWin);
  Gm().userPlayer->score = 2;
  Gm().EndGame();
  game.Run(3);
  EXPECT_EQ(game.Network().Last(kStore).reply["status"].Int(), 1);
  EXPECT_THAT(wins.Calls(), ElementsAre(std::tuple(2, 0, 0)));
  EXPECT_EQ(game.GetBackend().BalancesOf(User::id), before);
  game.Tap("GoHome/Button");
  game.WaitForScene("Home");
}

TEST_F(MatchFlow, AResultThatIsNotAnsweredIsAnnouncedAndItsRewardsMayFollow) {
  match.SetUpTable();
  // Without this the backend would refuse the win as too early, and no rewards could follow.
  match.LetAMatchsTimePass();
  game.Network().Hold(kStore);
  Gm().RivalSurrendered();
  game.AcceptOverlay("Service unavailable");
  game.WaitForText("Victory!");
  // Lets the withheld reply through after the victory is already on screen; its rewards must still
  // be added there.
  game.Network().Release(kStore);
  game.Run(3);
  EXPECT_TRUE(game.Shows("+30"));
  EXPECT_TRUE(game.Shows("x40"));
  game.Tap("GoHome/Button");
  game.WaitForScene("Home");
}

TEST_F(MatchFlow, ALateLineupIsWaitedForButNotForEver) {
  constexpr char kInitialize[] = "Matches/initializeMatch";
  game.ArriveHome();
  game.Network().Hold(kInitialize);
  match.Search();
  game.AcceptOverlay("Service unavailable");
  game.WaitForScene("Home");
  EXPECT_EQ(game.Network().Count("Matches/startMatch"), 0);

  // The reply is still withheld for this second search. Eight seconds are within the game's
  // patience, so it waits with the mulligan unopened, and the ten seconds after the release show
  // that the time limit no longer strikes once the lineup has come.
  match.Search();
  game.Widget("Versus");
  game.Run(8);
  EXPECT_FALSE(Gm().isMulliganInProgress);
  game.Network().Release(kInitialize);
  match.KeepHand();
  game.Run(10);
  EXPECT_TRUE(Gm().IsGameInProgress());
  EXPECT_FALSE(game.Shows("Service unavailable"));
}

TEST_F(MatchFlow, WithoutTheRivalsLineupTheMatchIsCalledOff) {
  game.ArriveHome();
  game.Network().FailNext("Matches/initializeMatch");
  match.Search();
  game.WaitForScene("Home");
  game.AcceptOverlay("Service unavailable");

  game.Run(2);
  // A reply that arrives but reports status 1 counts as no lineup either. The final count covers
  // both searches: neither may start a match.
  game.Network().AnswerNext("Matches/initializeMatch", R"({"status":1})");
  match.Search();
  game.WaitForScene("Home");
  EXPECT_EQ(game.Network().Count("Matches/startMatch"), 0);
}

TEST_F(MatchFlow, HalfTimeStopsPlayAndTheOtherSideBeginsAgainFromNothing) {
  game.GetBackend().OverrideConfig("config_game_second_half", 1);
  match.SetUpTable();
  // The user ends the half in the last second, with a token that could still attack.
  Gm().turnNumber = 2 * Gm().maxTurns - 1;
  Gm().turnTime = 40;
  PlayerToken& token = match.Place(Side::User, 3, 3);
  Gm().remoteKeeper->hp = 4;
  // One second is left, so a clock that kept running through the break would raise TurnTimeout.
  game.GetClock().Advance(Gm().GetRemainingTime() - 1);
  EventRecorder timeouts(GameEventManager::TurnTimeout);
  match.PassTurn();
  // An attack of 3 would take the keeper from 4 to 1. Between the halves it must not count.
  match.Attack(token, *Gm().remoteKeeper);
  EXPECT_EQ(Gm().remoteKeeper->hp, 4);

  // The second half opens with a mulligan of its own. After it the table is empty, mana is back at
  // 1, the keeper is whole and five cards are in hand.
  match.KeepHand();
  EXPECT_EQ(timeouts.Count(), 0);
  EXPECT_TRUE(Gm().IsUserTurn());
  EXPECT_FALSE(Find<PlayerToken>());
  EXPECT_EQ(Gm().userPlayer->maxMana, 1);
  EXPECT_EQ(Gm().remoteKeeper->hp, Gm().remoteKeeper->initialMaxHp);
  EXPECT_EQ(match.Hand().AllCards().size(), 5);
}

}  // namespace
}  // namespace kv
