/*
 * Plays logs back through the real match scene and compares what comes of them with what was
 * logged. The Replay tests write a log by hand, start it with WatchReplay and run game time until
 * GameEnd is raised or the game is home again. ReplayedMatch instead plays whole matches with each
 * squad and replays the log that each has just left.
 */
#include <gmock/gmock.h>

#include "core/events/game_event_manager.h"
#include "core/user/user.h"
#include "match/replay/game_recorder.h"
#include "match/replay/replay_manager.h"
#include "platform/data/preferences.h"
#include "support/event_recorder.h"
#include "support/replay_steps.h"
#include "support/soak.h"

namespace kv {
namespace {

class Replay : public testing::Test {
protected:
  Replay() { game.ArriveHome(); }

  // Of two strangers. The first holds cards that the viewer has at a lower level, or not at all.
  Json Log(const std::string& events, const std::string& waits) {
    // This is the preference the recorder writes to as well, so a test that compares it before and
    // after a replay must read it after calling Log. Events and waits are lists parted by
    // semicolons, the nth wait coming before the nth event.
    Preferences::SetString(GameRecorder::kLogPreference, R"({
      "result":"-1","division":"4","userName":"Marlowe","rivalName":"REDKITE","userLevel":"12",
      "rivalLevel":"14","rivalId":"-1","userKeeperId":"3","userKeeperHp":"22",
      "remoteKeeperId":"2","remoteKeeperHp":"24",
      "userPlayers":[{"id":1,"lvl":3},{"id":7,"lvl":5},{"id":9,"lvl":3},{"id":13,"lvl":3},
        {"id":14,"lvl":3},{"id":18,"lvl":1},{"id":26,"lvl":3},{"id":32,"lvl":2}],
      "userMagics":[{"id":101,"lvl":1},{"id":102,"lvl":1},{"id":105,"lvl":1},{"id":109,"lvl":1}],
      "rivalPlayers":[{"id":2,"lvl":1},{"id":6,"lvl":4},{"id":8,"lvl":1},{"id":11,"lvl":1},
        {"id":16,"lvl":3},{"id":21,"lvl":3},{"id":29,"lvl":1},{"id":46,"lvl":1}],
      "rivalMagics":[{"id":103,"lvl":1},{"id":104,"lvl":1},{"id":106,"lvl":1},{"id":107,"lvl":1}],
      "waitTimers":")" + waits + R"(","events":")" + events + "\"}");
    return SharedLog();
  }

  // Measures in game time. The recorder subscribes on entry, so an end raised before the call does
  // not count, and a replay that has already ended would run into the limit of 100.
  float SecondsToTheEnd() {
    const float start = Time::Now();
    const EventRecorder end(GameEventManager::GameEnd);
    game.RunUntil(
        "the replay ends", [&] { return end.Count() > 0; }, 100);
    return Time::Now() - start;
  }

  static GameManager& Gm() { return MatchDriver::Gm(); }

  GameDriver game;
};

// The log has 22 events and 22 waits. Those before the surrender add up to 13 seconds and the last
// is 30, which leaves a long still stretch in which to look at the table and touch it.
TEST_F(Replay, ShowsTheLoggedMatchAndEndsWithItsResultWithoutTouchingTheAccount) {
  const Json log = Log(
      "1,10,1,13;1,10,1,26;1,10,1,32;1,10,0,102;1,10,0,109;-1,1,16,0;-1,6;1,1,9,0;1,6;-1,1,21,0;"
      "-1,9,6,4;-1,1,6,0;-1,7,1;-1,6;1,11,13;1,9,13,5;1,1,13,0;1,10,1,14;1,1,1,0;1,6;-1,6;1,101",
      "0;0;0;0;0;1;1;1;1;1;1;0;1;1;1;0;0;1;1;1;1;30");
  const std::string ownLog = Preferences::GetString(GameRecorder::kLogPreference);
  const std::size_t requests = game.Network().Requests().size();
  const EventRecorder lost(GameEventManager::GameLost);
  WatchReplay(game, log);
  // No event says who begins; the first turn to end in the log is the rival's, "-1,6".
  EXPECT_EQ(Gm().turn, GameManager::kRivalTurn);
  EXPECT_EQ(Gm().userKeeper->hp, 22);
  EXPECT_EQ(Gm().remoteKeeper->id, 2);

  game.Run(20);
  EXPECT_TRUE(game.Shows("Marlowe") && game.Shows("REDKITE") && game.Shows("LEVEL 14"));
  // Five cards are drawn, 13 leaves the hand and 14 comes in, which makes five again. Cards 9 and
  // 1 are played without having been drawn and take nothing from it.
  EXPECT_EQ(MatchDriver::Hand().AllCards().size(), 5U);
  game.Screenshot("replay");
  game.ResizeWindow({1024, 768});
  game.Screenshot("replay_tablet");

  const std::string board = DescribeBoard();
  MatchDriver finger(game);
  finger.Play(*MatchDriver::Hand().AllCards().at(0));
  finger.Attack(*finger.Row(Side::User).at(0), *finger.Row(Side::Rival).at(0));
  EXPECT_EQ(DescribeBoard(), board) << "a viewer's touches move nothing";

  SecondsToTheEnd();
  // The logged result of -1 raises a loss, but with zeros for all it would change.
  EXPECT_THAT(lost.Calls(), testing::ElementsAre(std::tuple(0, 0, 0)));
  EXPECT_EQ(game.Network().Requests().size(), requests);
  EXPECT_EQ(Preferences::GetString(GameRecorder::kLogPreference), ownLog);
}

TEST_F(Replay, ASkillFollowsItsOwnCardAndIsTheLoggedUsers) {
  const Json log = Log("1,9,18,0;1,1,18,0;1,9,18,0;1,1,1,0", "");
  WatchReplay(game, log);
  // A skill logged before its card is moved behind it, while one that already follows its card
  // stays put.
  EXPECT_THAT(Find<ReplayManager>()->eventList,
              testing::ElementsAre("1,1,18,0", "1,9,18,0", "1,9,18,0", "1,1,1,0"));
  SecondsToTheEnd();

  WatchReplay(game, Log("-1,1,8,0;1,1,7,0;1,9,7,1", ""));
  SecondsToTheEnd();
  // Both logs carry the same lineups, so entry 1 of the first, card 7 at level 5, describes the
  // attacker in the second too. The skills are not in the text that Log writes; SharedLog's result
  // has them.
  const Json logged = log["userPlayers"][1]["skills"]["sk_damage"];
  const PlayerToken& target = *MatchDriver::Row(Side::Rival).at(0);
  EXPECT_GT(logged.Int(), 2) << "the viewer's own card deals 2";
  EXPECT_EQ(target.data->defense, target.actualData->defense - logged.Int());
}

TEST_F(Replay, TheButtonsChangeThePaceAndLeave) {
  const Json log = Log("1,6;-1,6;1,6;-1,6;1,6", "2;9;9;9;9");
  WatchReplay(game, log);
  game.Tap("Deck/FastForward");
  EXPECT_FALSE(FindObject("Deck/FastForward"));
  // At the logged pace three turns would take 2 + 9 + 9 = 20 seconds.
  game.RunUntil(
      "three turns are over", [] { return Gm().turnNumber == 3; }, 3.1f);
  game.Tap("Deck/NormalSpeed");
  // Two turns are left. The wait already begun keeps its shortened length of about half a second,
  // and only the next one takes its full 9.
  EXPECT_NEAR(SecondsToTheEnd(), 9.5, 0.3) << "the short wait under way, and a logged one";

  WatchReplay(game, log);
  game.Tap("Deck/Leave");
  game.WaitForScene("Home", 1);
}

// A replay never counts as a match under way, so any stay in the background ends it.
TEST_F(Replay, ReturningFromTheBackgroundLeadsHome) {
  WatchReplay(game, Log("1,6;-1,6;1,6", "1;1;1"));
  game.GetEngine().SetPaused(true);
  game.GetEngine().SetPaused(false);
  game.WaitForScene("Home", 1);
}

TEST_F(Replay, PassesOverWhatIsWrongInALog) {
  // Three events have an effect: the rival's magic 104 takes 4 from the user's keeper despite its
  // target of -1, card 1 lands despite its huge position, and "-1,6" ends a turn. Code 257 would
  // become 1, a played card, if it were cut to eight bits, and would put a second token in the
  // row. The waits are unreadable, out of range or tiny, and fewer than the events, so the whole
  // takes under a second.
  WatchReplay(game, Log("1,;;x;1,1;1,1,99,0;-1,1,x;1,5,7,8;1,7,9;-1,7,9;1,8,1,0;-1,8,999;1,9,-4,-4;"
                        "1,10,1,99;1,10,0,1;1,11,1;1,257,1;-1,8,104,-1;1,1,1,2147483647;-1,6",
                        "x;-5;1,5;nan;inf;;1E-06"));
  EXPECT_LT(SecondsToTheEnd(), 1);
  EXPECT_EQ(Gm().userKeeper->hp, 22 - 4);
  EXPECT_EQ(MatchDriver::Row(Side::User).size(), 1U);
  EXPECT_EQ(Gm().turnNumber, 1);
}

TEST_F(Replay, WithoutAPlayableLogItLeadsHome) {
  // Well-formed JSON whose one rival card has an id that is no number.
  const Json unreadable = Log("", "").With({"rivalPlayers", Json::Parse(R"([{"id":"x"}])")});
  for (const Json& log : {Json(), Json::String("text"), unreadable}) {
    WatchReplay(game, log);
    game.WaitForScene("Home", 1);
  }
}

class ReplayedMatch : public testing::TestWithParam<int> {};

TEST_P(ReplayedMatch, ReachesTheSameBoardAndScore) {
  const int squad = GetParam();
  GameDriver game(100 + squad);
  // The computer draws its cards from the user's division, and gives up waiting for a rival at
  // once.
  game.GetBackend().SetBalances(game.CreateUser(), {.stars = 450 * squad});
  game.GetBackend().OverrideConfig("config_matchmaking_time", 1);
  game.ArriveHome();
  FieldSquad(game, squad);
  MatchDriver match(game, squad);
  // The rounds share one game, so from the second on a match starts after a replay has run in it.
  for (int round = 0; round < SoakFactor(); ++round) {
    match.Search();
    match.PlayToTheEnd();
    // Adding the squad to the round gives neighbouring squads opposite flags, so both values occur
    // even with a single round.
    ExpectFaithfulReplay(game, (squad + round) % 2 == 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EverySquad, ReplayedMatch, testing::Range(0, kSquads));

}  // namespace
}  // namespace kv
