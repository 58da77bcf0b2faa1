// The game at home, in a division that plays online, and a rival on the relay to move by hand.
#pragma once

#include <gmock/gmock.h>

#include "core/user/user.h"
#include "match/online/network_manager.h"
#include "match/online/photon_manager.h"
#include "platform/system/device.h"
#include "support/match_driver.h"
#include "support/realtime/scripted_player.h"

namespace kv {

class OnlineFixture : public testing::Test {
protected:
  static constexpr int kStars = 120;

  OnlineFixture() {
    game.GetBackend().SetBalances(game.CreateUser(), {.stars = kStars});
    rivalId = game.CreateOtherUser("Rue").id;
    game.ArriveHome();
    rival = Connect(rivalId);
  }

  static NetworkManager& Net() { return *PhotonManager::netManager; }
  static GameManager& Gm() { return MatchDriver::Gm(); }
  static const RealtimeRoom* Room() { return PhotonManager::client->CurrentRoom(); }

  std::unique_ptr<ScriptedPlayer> Connect(int userId) {
    auto player = std::make_unique<ScriptedPlayer>(
        game.Relay().NewLink(),
        ScriptedPlayer::Identity{userId, "Kickvale1_RELEASE_" + Device::appVersion});
    player->client.SetProperties(
        {{"name", "Rue"}, {"league", 6}, {"keeperId", 3}, {"keeperDefense", 17}});
    player->Hear();
    return player;
  }

  // The rival waits in a public room, which suits the user but for `changes`.
  void RivalOpensRoom(Properties changes = {}) {
    changes.insert({{"C0", kStars}, {"C1", 0}, {"C2", 7}, {"C3", 1}, {"C4", 8}});
    rival->client.CreateRoom(
        "the rival's",
        {.lobby = "myLobby", .properties = changes, .lobbyKeys = {"C0", "C1", "C2", "C3", "C4"}});
    rival->Hear();
  }

  void SearchUntilInARoom() {
    match.Search();
    game.RunUntil("the game is in a room", Room);
  }

  // Whoever is `first` opens the room, and so begins.
  void Pair(Side first) {
    if (first == Side::Rival) RivalOpensRoom();
    SearchUntilInARoom();
    if (first == Side::User) rival->client.JoinRandomRoom({"myLobby", "C2 = 7"});
    game.Frames();
    rival->Hear();
  }

  void KickOff(Side first) {
    Pair(first);
    match.WaitForMulligan();
    RivalSends(MatchEvent::EvMulliganEnd);
    match.KeepHand();
    match.Settle();
    rival->Hear();
  }

  void RivalSends(std::uint8_t code, const EventPayload& payload = std::nullopt) {
    EXPECT_TRUE(rival->client.SendEvent(code, payload));
    game.Frames();
  }

  GameDriver game;
  MatchDriver match{game};
  int rivalId = 0;
  std::unique_ptr<ScriptedPlayer> rival;
};

}  // namespace kv
