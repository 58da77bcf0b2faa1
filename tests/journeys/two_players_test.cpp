// Two whole games and the server, as three processes.
#include <gtest/gtest.h>

#include "core/user/user.h"
#include "home/home_manager.h"
#include "match/online/photon_manager.h"
#include "platform/realtime/realtime_client.h"
#include "support/online/online_game.h"
#include "support/replay_steps.h"
#include "support/soak.h"

namespace kv {
namespace {

constexpr char kStoreResult[] = "Matches/storeMatchResult";
// Newcomers never search; from here on a loss costs as many stars as a win brings.
constexpr int kStars = 300;
constexpr int kStarsAtStake = 30;
constexpr int kTurns = 14;

// The host opens the room, and so begins.
enum class Role { Host, Guest };

GameManager& Gm() {
  return MatchDriver::Gm();
}

void ArriveOnline(OnlineGame& game, Role role, int squad) {
  const int user = game.CreateUser(role == Role::Host ? "Ann" : "Ben");
  game.GetBackend().SetBalances(user, {.stars = kStars});
  game.ArriveHome();
  FieldSquad(game, squad);
  game.RunUntil("the relay is ready", PhotonManager::IsStatusOK);
  game.Tell(role == Role::Host ? "host" : "guest");
  game.Hear(role == Role::Host ? "guest" : "host");
}

void AnnounceRoom(OnlineGame& game) {
  game.RunUntil("the room is open", [] { return PhotonManager::client->CurrentRoom(); });
  game.Tell("room", std::to_string(User::id));
}

void MeetInPublic(OnlineGame& game, Role role) {
  if (role == Role::Guest) game.Hear("room");
  game.Tap("PlayButton");
  if (role == Role::Host) AnnounceRoom(game);
  game.WaitForScene("Game");
}

void MeetInPrivate(OnlineGame& game, Role role) {
  if (role == Role::Host) {
    Find<HomeManager>()->CreatePrivateGame(User::id);
    AnnounceRoom(game);
  } else {
    const int host = std::stoi(game.Hear("room"));
    Find<HomeManager>()->JoinPrivateGame(host);
  }
  game.WaitForScene("Game");
}

// After every turn, the side that played it tells its board, and the other must see the same.
void PlayTurns(OnlineGame& game, Role role, int turns) {
  MatchDriver match(game, static_cast<int>(role) + 1);
  const Side host = role == Role::Host ? Side::User : Side::Rival;
  match.KeepHand();
  for (int turn = 1; turn <= turns; ++turn) {
    const std::string topic = fmt::format("board {}", turn);
    const bool isOwn = (turn % 2 == 1) == (role == Role::Host);
    if (isOwn) match.PlayRandomTurn();
    game.RunUntil(
        "the turn ends", [&] { return Gm().turnNumber == turn; }, 45);
    match.Settle();
    if (isOwn) {
      game.Tell(topic, DescribeBoard(host));
      game.Hear(topic + " seen");
    } else {
      EXPECT_EQ(DescribeBoard(host), game.Hear(topic)) << "after turn " << turn;
      game.Tell(topic + " seen");
    }
    ASSERT_FALSE(Gm().isBotGame);
  }
}

void ExpectResultStored(OnlineGame& game) {
  game.RunUntil("the result is answered", [&] { return !game.Replies(kStoreResult).empty(); });
  EXPECT_EQ(game.Replies(kStoreResult).size(), 1U);
  EXPECT_EQ(game.Replies(kStoreResult).at(0)["status"].Int(-1), 0);
  EXPECT_EQ(game.GetBackend().BalancesOf(User::id).stars,
            kStars + kStarsAtStake * static_cast<int>(Gm().GetGameResult()));
}

// Only one can, since whoever leaves the end screen takes the other home as well.
void ReplayOnOneSide(OnlineGame& game, bool isThisSide) {
  if (isThisSide) {
    game.Hear("finished");
    ExpectFaithfulReplay(game);
    game.Tell("replayed");
  } else {
    game.Tell("finished");
    game.Hear("replayed", 300);
    EXPECT_EQ(Scenes::ActiveName(), "Home");
  }
}

void PlayBoth(const std::function<void(OnlineGame&, Role)>& script) {
  PlayTogether({[&](OnlineGame& game) { script(game, Role::Host); },
                [&](OnlineGame& game) { script(game, Role::Guest); }});
}

TEST(TwoPlayers, APublicMatchKeepsBothBoardsEqualAndStoresBothResults) {
  for (int round = 0; round < SoakFactor(); ++round) {
    SCOPED_TRACE(round);
    PlayBoth([round](OnlineGame& game, Role role) {
      ArriveOnline(game, role, (role == Role::Host ? round : round / kSquads + 1) % kSquads);
      Random::Seed(2 * round + static_cast<int>(role));
      MeetInPublic(game, role);
      PlayTurns(game, role, kTurns);
      ExpectResultStored(game);
      ReplayOnOneSide(game, role == Role::Host);
    });
  }
}

TEST(TwoPlayers, AFriendlyMatchKeepsBothBoardsEqualAndCountsForNothing) {
  PlayBoth([](OnlineGame& game, Role role) {
    ArriveOnline(game, role, role == Role::Host ? 3 : 4);
    MeetInPrivate(game, role);
    PlayTurns(game, role, kTurns);
    EXPECT_TRUE(Gm().gameEnded);
    EXPECT_TRUE(game.Replies(kStoreResult).empty());
    ReplayOnOneSide(game, role == Role::Guest);
  });
}

// A player may give up as soon as the cards are dealt, and the other's game reports its win at
// once, well before two quick players could have played a whole match.
TEST(TwoPlayers, ASurrenderInTheFirstMulliganWinsTheOtherItsStars) {
  PlayBoth([](OnlineGame& game, Role role) {
    ArriveOnline(game, role, role == Role::Host ? 1 : 0);
    MeetInPublic(game, role);
    MatchDriver match(game);
    match.WaitForMulligan();
    if (role == Role::Guest) {
      game.PressKey(Key::Back);
      game.Tap("Buttons/Surrender");
    }
    // The winner goes home as soon as the rival's game leaves the room, so only the reply is read.
    game.RunUntil("the result is answered", [&] { return !game.Replies(kStoreResult).empty(); });
    EXPECT_EQ(game.Replies(kStoreResult).at(0)["status"].Int(-1), 0);
    EXPECT_EQ(game.GetBackend().BalancesOf(User::id).stars,
              kStars + (role == Role::Host ? kStarsAtStake : -kStarsAtStake));
  });
}

// The parameter is the number of turns that the host lives to see; with none it dies choosing
// cards.
class KilledPlayer : public testing::TestWithParam<int> {};

TEST_P(KilledPlayer, TheOtherFinishesAgainstTheComputer) {
  PlayBoth([turns = GetParam()](OnlineGame& game, Role role) {
    ArriveOnline(game, role, role == Role::Host ? 2 : 5);
    MeetInPublic(game, role);
    MatchDriver match(game);
    match.WaitForMulligan();
    if (turns > 0) PlayTurns(game, role, turns);
    if (role == Role::Host) game.BeKilled();

    game.RunInRealTimeUntil("the computer takes over", [] { return Gm().isBotGame; });
    EXPECT_TRUE(game.HasLogged("The rival left the room"));
    match.PlayToTheEnd();
    EXPECT_EQ(Gm().turnNumber, kTurns);
    ExpectResultStored(game);
  });
}

INSTANTIATE_TEST_SUITE_P(TwoPlayers, KilledPlayer, testing::Values(0, 4));

}  // namespace
}  // namespace kv
