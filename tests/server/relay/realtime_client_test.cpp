#include "platform/base/log.h"
#include "protocol/messages.h"
#include "server/relay/relay_fixture.h"

namespace kv {
namespace {

using RelayClient = RelayFixture;

// Notes each report with the number of players in the room at that moment.
void WatchCounts(ScriptedPlayer& player, Reports& seen) {
  player.onReport = [&](const std::string& report) {
    const RealtimeRoom* room = player.client.CurrentRoom();
    seen.push_back(fmt::format("{}/{}", report, room ? room->PlayerCount() : 0));
  };
}

TEST_F(RelayClient, ReportsComeFromThePumpInOrderWithTheStateOfTheirMoment) {
  Reports anaSaw;
  Reports benSaw;
  WatchCounts(ana, anaSaw);
  WatchCounts(ben, benSaw);
  ana.client.CreateRoom("room", {});
  ben.client.JoinRoom("room");
  ben.client.Pump();
  EXPECT_EQ(benSaw, Reports{"room joined/2"});
  EXPECT_EQ(ben.client.CurrentRoom()->others.at(0).nickname, "player1");
  ben.client.SendEvent(101);
  ben.client.Disconnect();

  EXPECT_EQ(anaSaw, Reports{});
  EXPECT_TRUE(ana.client.IsReady());
  ana.client.Pump();
  EXPECT_EQ(anaSaw, (Reports{"room created/1", "room joined/1", "entered player2/2", "event 101/2",
                             "left player2/1"}));
  ben.client.Pump();
  EXPECT_EQ(benSaw.size(), 1U);
}

TEST_F(RelayClient, PausingTakesEffectAfterAnyReport) {
  ana.onReport = [&](const std::string&) { ana.client.SetPaused(true); };
  ana.client.CreateRoom("room", {});
  ben.client.JoinRoom("room");
  ben.Hear();
  ben.client.SendEvent(103);
  relay.Cut(ana.link);

  for (const char* next :
       {"room created", "room joined", "entered player2", "event 103", "disconnected"}) {
    EXPECT_TRUE(ana.client.IsReady());
    ana.client.SetPaused(false);
    EXPECT_EQ(ana.Hear(), Reports{next});
    EXPECT_EQ(ana.Hear(), Reports{});
  }
}

TEST_F(RelayClient, LeavingActsAtOnceAndDropsThatRoomsMessages) {
  Pair(ana, ben);
  ben.client.SendEvent(1);
  ben.client.SendEvent(2);
  ben.client.LeaveRoom();
  ana.onReport = [&](const std::string& report) {
    if (report != "event 1") return;
    ana.client.LeaveRoom();
    EXPECT_EQ(ana.client.CurrentRoom(), nullptr);
    EXPECT_FALSE(ana.client.SendEvent(6));
    ana.client.LeaveRoom();
    ana.client.CreateRoom("room", {});
  };
  EXPECT_EQ(ana.Hear(), Reports{"event 1"});
  EXPECT_EQ(ana.Hear(), (Reports{"room created", "room joined"}));
}

TEST_F(RelayClient, AskingForARoomLeavesTheCurrentOneEvenIfItFails) {
  Pair(ana, ben);
  ben.client.SendEvent(6);
  ana.client.JoinRoom("missing");
  EXPECT_EQ(ana.client.State(), RealtimeState::InLobby);
  EXPECT_EQ(ana.Hear(), Reports{"join failed"});
  EXPECT_EQ(ben.Hear(), Reports{"left player1"});
}

TEST_F(RelayClient, OverlappingRequestsEndInTheRoomOfTheLast) {
  ana.client.CreateRoom("first", {});
  ana.client.JoinRoom("missing");
  EXPECT_EQ(ana.Hear(), (Reports{"room created", "room joined", "join failed"}));
  EXPECT_EQ(ana.client.CurrentRoom(), nullptr);

  // Leaving the first room, which the relay has already taken away, must not cost the second.
  ana.onReport = [&](const std::string&) {
    if (ana.client.CurrentRoom()->name == "first") ana.client.LeaveRoom();
  };
  ana.client.CreateRoom("first", {});
  ana.client.CreateRoom("second", {});
  EXPECT_EQ(ana.Hear(), (Reports{"room created", "room created", "room joined"}));
  ben.client.JoinRoom("second");
  EXPECT_EQ(ben.Hear(), Reports{"room joined"});
}

TEST_F(RelayClient, AReconnectLeadsToTheLobbyWithThePropertiesSentAgain) {
  Pair(ana, ben);
  EXPECT_FALSE(ana.client.Reconnect());
  ana.onReport = [&](const std::string& report) {
    if (report != "disconnected") return;
    EXPECT_FALSE(ana.client.IsReady());
    EXPECT_EQ(ana.client.CurrentRoom(), nullptr);
    ana.client.SetProperties({{"stars", 8}});
    EXPECT_TRUE(ana.client.Reconnect());
  };
  relay.Cut(ana.link);
  EXPECT_EQ(ana.Hear(), Reports{"disconnected"});
  EXPECT_EQ(ana.Hear(), (Reports{"connected", "lobby joined"}));
  EXPECT_EQ(ana.client.State(), RealtimeState::InLobby);

  ana.client.JoinRoom("room");
  EXPECT_EQ(ben.Hear(), (Reports{"left player1", "entered player1"}));
  EXPECT_EQ(ben.client.CurrentRoom()->others.at(0).properties,
            (Properties{{"userId", 1}, {"stars", 8}}));
}

TEST_F(RelayClient, WithoutARelayNothingIsReportedAndRequestsAreRefused) {
  relay.SetReachable(false);
  ScriptedPlayer player(relay.NewLink(), {3});
  for (const auto state : {RealtimeState::Connecting, RealtimeState::Disconnected}) {
    EXPECT_EQ(player.client.State(), state);
    EXPECT_FALSE(player.client.CreateRoom("room", {}));
    EXPECT_FALSE(player.client.JoinRoom("room"));
    EXPECT_FALSE(player.client.JoinRandomRoom({}));
    EXPECT_FALSE(player.client.FindFriends({"1"}));
    EXPECT_EQ(player.Hear(), Reports{});
  }

  relay.SetReachable(true);
  player.client.Reconnect();
  EXPECT_EQ(player.Hear(), (Reports{"connected", "lobby joined"}));
  EXPECT_TRUE(player.client.FindFriends({"1"}));
  EXPECT_EQ(player.Hear(), Reports{});
}

TEST_F(RelayClient, ARequestBeyondTheLimitsChangesNothing) {
  Pair(ana, ben);
  const std::string tooLong(protocol::kMaxRoomNameLength + 1, 'x');
  EXPECT_FALSE(ana.client.CreateRoom(tooLong, {}));
  EXPECT_FALSE(ana.client.SetProperties({{"name", tooLong}}));
  EXPECT_EQ(ana.Hear(), Reports{});
  EXPECT_EQ(ana.client.State(), RealtimeState::InRoom);
  EXPECT_EQ(ana.client.OwnProperties(), (Properties{{"userId", 1}}));
}

TEST_F(RelayClient, AFailingCallbackDoesNotStopTheNext) {
  Pair(ana, ben);
  int failures = 0;
  SetFailureListener([&](std::string_view) { ++failures; });
  ana.onReport = [](const std::string&) { throw std::runtime_error("no such card"); };
  ben.client.SendEvent(1);
  ben.client.SendEvent(6);
  EXPECT_EQ(ana.Hear(), (Reports{"event 1", "event 6"}));
  EXPECT_EQ(failures, 2);
  SetFailureListener({});
}

TEST(RelayProperties, ReadAsTextOrAsWholeNumbers) {
  const Properties table = {{"number", -5}, {"digits", "12"}, {"mixed", "12x"}};
  EXPECT_EQ(PropertyText(table, "number"), "-5");
  EXPECT_EQ(PropertyText(table, "absent"), "");
  EXPECT_EQ(PropertyInt(table, "number"), -5);
  EXPECT_EQ(PropertyInt(table, "digits"), 12);
  EXPECT_EQ(PropertyInt(table, "mixed"), std::nullopt);
  EXPECT_EQ(PropertyInt(table, "absent"), std::nullopt);
}

}  // namespace
}  // namespace kv
