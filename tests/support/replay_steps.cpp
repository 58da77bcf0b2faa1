#include "support/replay_steps.h"

#include <gtest/gtest.h>

#include "core/events/game_event_manager.h"
#include "core/services/services.h"
#include "core/user/user.h"
#include "match/replay/game_recorder.h"
#include "match/replay/replay_manager.h"
#include "platform/data/preferences.h"
#include "server/backend/replies/match_log.h"
#include "support/event_recorder.h"

namespace kv {
namespace {

constexpr float kLongestReplay = 1200;

// By id, since a replay does not keep the places in a row.
std::string DescribeSide(Side side) {
  const GameManager& gm = MatchDriver::Gm();
  const Keeper& keeper = side == Side::User ? *gm.userKeeper : *gm.remoteKeeper;
  std::string text = fmt::format("{} goals, keeper {} at {}/{}\n", keeper.owner->score, keeper.id,
                                 keeper.hp, keeper.maxHp);
  TokenRow tokens = MatchDriver::Row(side);
  std::ranges::sort(tokens, {}, [](const auto& token) { return token->id; });
  for (const auto& token : tokens) {
    text +=
        fmt::format("  token {}: card {}, {}/{}, grows by {}/{}{}\n", token->id, token->data->id,
                    token->data->attack, token->data->defense, token->attackOverTimeAmount,
                    token->defenseOverTimeAmount, token->hasTaunt ? ", taunt" : "");
  }
  return text;
}

}  // namespace

std::string DescribeBoard(Side first) {
  return DescribeSide(first) + DescribeSide(first == Side::User ? Side::Rival : Side::User);
}

void FieldSquad(GameDriver& game, int squad) {
  // Card ids follow the divisions, so every few cards give a spread of costs and skills.
  const auto give = [&](int firstId, int step, int count) {
    std::string ids;
    for (int id = firstId + squad % step; count > 0; id += step, --count) {
      game.GetBackend().SetHolding(User::id, id, {.level = 2});
      ids += fmt::format("{},", id);
    }
    return ids;
  };
  const Json reply = game.CallAs(
      Services::userTicket, "Coleccion", "storeLineups",
      {{"lineupCards", give(1, kSquads, server::kLineupPlayers)},
       {"lineupMagic", give(server::kFirstMagicId, server::kLineupMagic, server::kLineupMagic)}});
  EXPECT_TRUE(Succeeded(reply)) << reply.Dump();
  game.ArriveHome();
}

Json SharedLog() {
  static const server::Content content =
      server::LoadContent(EmbeddedBackendOptions().contentFolder);
  const server::MatchLog log(Preferences::GetString(GameRecorder::kLogPreference), content);
  return Json::Parse(log.ForViewer("en").dump());
}

void WatchReplay(GameDriver& game, const Json& log) {
  ReplayManager::dataRaw = log;
  Scenes::Load(ReplayManager::kSceneName);
  game.Frames();
}

void ExpectFaithfulReplay(GameDriver& game, bool fastForward) {
  MatchDriver match(game);
  match.Settle();
  const std::string played = DescribeBoard();
  const GameResult result = match.Gm().GetGameResult();
  const Json log = SharedLog();
  match.Gm().LoadHome();
  game.WaitForScene("Home");

  const EventRecorder outcome(result == GameResult::Win    ? GameEventManager::GameWin
                              : result == GameResult::Draw ? GameEventManager::GameDraw
                                                           : GameEventManager::GameLost);
  WatchReplay(game, log);
  if (fastForward) game.Tap("Deck/FastForward");
  game.RunUntil(
      "the replay ends with the match's result", [&] { return outcome.Count() > 0; },
      kLongestReplay);
  match.Settle();
  EXPECT_EQ(DescribeBoard(), played) << log["events"].Text();
  game.Tap("GoHome/Button");
  game.WaitForScene("Home");
}

}  // namespace kv
