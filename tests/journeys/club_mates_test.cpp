// Two whole games on one real server go through the life of a club.
#include <gtest/gtest.h>

#include "match/online/photon_manager.h"
#include "match/replay/game_recorder.h"
#include "match/replay/replay_manager.h"
#include "platform/data/preferences.h"
#include "platform/realtime/realtime_client.h"
#include "platform/ui/button.h"
#include "support/club_steps.h"
#include "support/match_driver.h"
#include "support/online/online_game.h"

namespace kv {
namespace {

constexpr int kFirstMagic = 101;
constexpr char kGreeting[] = "¡Olé! Привет, 1 < 2 & \"3\"";

// Plays it to the end, and starts the game anew.
void PlayFriendly(OnlineGame& game, const std::string& own, const std::string& other) {
  game.WaitForScene("Game");
  EXPECT_TRUE(game.Shows("Connecting to your friend ..."));
  MatchDriver(game).PlayToTheEnd();
  EXPECT_FALSE(MatchDriver::Gm().isBotGame);
  game.Tell(own);
  game.Hear(other);
  game.ArriveHome();
}

void Ann(OnlineGame& game) {
  // An invitation ages by the device's clock, which must not run ahead of the real server's.
  game.GetClock() = ManualClock(0);
  const int user = game.CreateUser("Ann");
  game.GetBackend().SetBalances(user, {.cash = 1000});
  Preferences::SetString(GameRecorder::kLogPreference, SampleMatchLog("Ann", 9));
  game.ArriveHome();
  OpenClub(game);
  game.Tap("ClubName");
  game.Type("Águilas");
  game.Tap("CreateClub");
  Say(game, kGreeting);
  game.Tap("AskCards");
  game.Tap("ChatCard(Clone)");
  game.Tap("Want");
  game.Widget("Cooldown");
  game.Tell("founded");

  game.WaitForText("x1 cards from:");
  game.Tap("Thanks");
  EXPECT_EQ(game.GetBackend().HoldingOf(user, kFirstMagic)->copies, 1);
  game.Tap("ShareReplay");
  game.Hear("watched");
  EXPECT_FALSE(game.Widget("ShareReplay").Get<Button>()->interactable);
  game.WaitForText("1 views");

  game.Tap("Invite");
  // On the virtual clock Ben would otherwise accept before the relay has made the room.
  game.RunUntil("the room is open", [] { return PhotonManager::client->CurrentRoom(); });
  game.Tell("room");
  PlayFriendly(game, "ann", "ben");

  OpenClub(game);
  EXPECT_FALSE(FindObject("CancelMatch"));
  RemoveMember(game, "Ben");
  game.WaitForText("BEN HAS LEFT THE CLUB");
}

void Ben(OnlineGame& game) {
  const int user = game.CreateUser("Ben");
  game.GetBackend().SetHolding(user, kFirstMagic, {1, 1});
  game.ArriveHome();
  game.Hear("founded");
  OpenClub(game);
  game.Tap("SearchTab");
  game.Tap("SearchText");
  game.Type("águ");
  game.Tap("SearchBar/Search");
  game.Run(0.5f);
  game.Tap("Join");
  game.WaitForText(kGreeting);
  game.Tap("Donate");

  game.WaitForText("0 views");
  game.Tap("Watch");
  game.WaitForScene(ReplayManager::kSceneName);
  game.Tap("Leave");
  OpenClub(game);
  game.RunUntil("the relay is ready", PhotonManager::IsStatusOK);
  game.Tell("watched");

  game.Hear("room");
  game.Tap("PlayMatch");
  PlayFriendly(game, "ben", "ann");
  game.AcceptOverlay("You have been kicked");
}

TEST(ClubMates, FoundJoinChatDonateWatchPlayAndPart) {
  PlayTogether({Ann, Ben});
}

}  // namespace
}  // namespace kv
