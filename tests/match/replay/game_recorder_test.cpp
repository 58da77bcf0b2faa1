/*
 * Checks the log that a match leaves for replays. Each move becomes a string of side, code and
 * arguments, with 1 for the user and -1 for the rival, next to a list of waits of the same length.
 * The first test feeds the recorder by hand and reads its two lists; the second gives up a match
 * and reads the JSON that reaches the preferences.
 */
#include "match/replay/game_recorder.h"

#include <gmock/gmock.h>

#include "core/user/user.h"
#include "match/online/network_manager.h"
#include "platform/data/preferences.h"
#include "platform/data/text.h"
#include "support/match_driver.h"

namespace kv {
namespace {

using testing::ElementsAre;

TEST(GameRecorder, WritesEachKindOfMoveWithTheGapBeforeIt) {
  GameDriver game;
  game.ArriveHome();
  GameRecorder::SendTurnEndedEv();  // Harmless without a recorder.
  game.Show([](Object& scene) { scene.AddChild("Recorder").Add<GameRecorder>(); });
  game.Run(3);

  GameRecorder::SendDrawCardEv({.id = 12, .isPlayer = true});
  GameRecorder::SendDrawCardEv({.id = 101});
  game.GetClock().Advance(12.5);
  // Sent ahead of its card but written behind it: "-1,9,6,3" closes the list, after "-1,1,6,0".
  GameRecorder::SendSkillDelayed(6, 3);
  GameRecorder::SendTokenCardPlayedEv(std::make_shared<CardData>(CardData{.id = 6}), {}, {});
  GameRecorder::SendMagicCardPlayedEv(104, -1);
  GameRecorder::SendAttackEv(3, 2);
  GameRecorder::SendAttackKeeperEv(3);
  GameRecorder::SendDestroyCardEv({.id = 12});
  GameRecorder::SerializeUserEvent(MatchEvent::EvRivalAFK);
  GameRecorder::SerializeUserEvent(MatchEvent::EvAttack);
  GameRecorder::SerializeUserEvent(MatchEvent::EvSurrender);
  game.Frames();

  const GameRecorder& recorder = *GameRecorder::instance;
  EXPECT_THAT(recorder.eventList,
              ElementsAre("1,10,1,12", "1,10,0,101", "-1,1,6,0", "-1,8,104,0", "-1,5,3,2", "-1,7,3",
                          "1,11,12", "1,", "1,", "1,101", "-1,9,6,3"));
  ASSERT_EQ(recorder.waitList.size(), recorder.eventList.size());
  // The three seconds run before the first move do not count. Entry 2 belongs to card 6, the first
  // move written after the clock jumped, so it carries the 12.5.
  EXPECT_EQ(recorder.waitList[0], "0");
  EXPECT_NEAR(TryParseFloat(recorder.waitList[2]).value(), 12.5, 0.001);
}

TEST(GameRecorder, StoresAReadableLogWhateverTheNamesAndBeforeTheRivalsLineupHasCome) {
  GameDriver game;
  // The quotes and the backslash would break the JSON if they went in unescaped.
  game.CreateUser(R"(Zoë "9" \)");
  game.ArriveHome();
  MatchDriver match(game);
  match.Search();
  match.Gm().Surrender();

  const Json log = Json::Parse(Preferences::GetString(GameRecorder::kLogPreference));
  std::vector<std::string> keys;
  for (const Json& member : log) keys.push_back(member.Key());
  EXPECT_THAT(keys, ElementsAre("result", "division", "userName", "rivalName", "userLevel",
                                "rivalLevel", "rivalId", "userKeeperId", "userKeeperHp",
                                "remoteKeeperId", "remoteKeeperHp", "userPlayers", "userMagics",
                                "rivalPlayers", "rivalMagics", "waitTimers", "events"));
  EXPECT_EQ(log["userName"].Text(), R"(Zoë "9" \)");
  // The result is text, hence the quotes in its dump, while a card's id and level are bare
  // numbers.
  EXPECT_EQ(log["result"].Dump(), R"("-1")");
  EXPECT_EQ(log["rivalId"].Text(), "-1");
  EXPECT_EQ(log["userMagics"][0].Dump(), R"({"id":101,"lvl":1})");
  EXPECT_EQ(log["rivalPlayers"].Dump(), "[]");
  EXPECT_EQ(log["events"].Text(), "1,101");
}

}  // namespace
}  // namespace kv
