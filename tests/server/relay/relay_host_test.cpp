#include "server/relay/relay_host.h"

#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include <enet/enet.h>
#include <event2/event.h>
#include <fmt/core.h>

#include "server/relay/relay_fixture.h"
#include "support/realtime/greeting_peers.h"
#include "support/realtime/silent_peers.h"

namespace kv {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";

// Real sockets on loopback, with the host and both players taking turns on the test's thread.
class RelayOverUdp : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(Await(ana, 2), (Reports{"connected", "lobby joined"}));
    ASSERT_EQ(Await(ben, 2), (Reports{"connected", "lobby joined"}));
    ana.client.CreateRoom("room", {});
    ASSERT_EQ(Await(ana, 2), (Reports{"room created", "room joined"}));
    ben.client.JoinRoom("room");
    ASSERT_EQ(Await(ben, 1), Reports{"room joined"});
    ASSERT_EQ(Await(ana, 1), Reports{"entered player2"});
  }

  // Serves, and pumps `player` and the crowd, until the condition holds or the deadline passes.
  // What the others of the crowd hear waits for their turn.
  Reports RunUntil(ScriptedPlayer& player, const std::function<bool(const Reports&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    Reports heard = std::exchange(aside[&player], {});
    while (!done(heard) && std::chrono::steady_clock::now() < deadline) {
      event_base_loop(loop.get(), EVLOOP_NONBLOCK);
      std::ranges::move(player.Hear(), std::back_inserter(heard));
      for (ScriptedPlayer* other : crowd) {
        if (other != &player) std::ranges::move(other->Hear(), std::back_inserter(aside[other]));
      }
      if (strangers) strangers->Pump();
      for (GreetingPeers* peers : greeters) peers->Pump();
      std::this_thread::sleep_for(1ms);
    }
    return heard;
  }

  Reports Await(ScriptedPlayer& player, std::size_t count) {
    return RunUntil(player, [&](const Reports& heard) { return heard.size() >= count; });
  }

  // Moves ENet's clock, which both ends read, on in small steps while only `player` is pumped.
  Reports Pass(std::chrono::milliseconds time, ScriptedPlayer& player) {
    constexpr auto kStep = 50ms;
    const enet_uint32 start = enet_time_get();
    return RunUntil(player, [&](const Reports&) {
      enet_time_set(enet_time_get() + kStep.count());
      return enet_time_get() - start >= time.count();
    });
  }

  // The newcomer `dan` is matched into `chloe`'s listed room and they play, and the match that was
  // running before goes on, also for ana, who was away.
  void MeetsChloeWhileAnaAndBenPlayOn(ScriptedPlayer& dan, ScriptedPlayer& chloe) {
    ASSERT_EQ(Await(dan, 2), (Reports{"connected", "lobby joined"}));
    dan.client.JoinRandomRoom({.lobby = "main", .filter = "C0 = 30"});
    ASSERT_EQ(Await(dan, 1), Reports{"room joined"});
    EXPECT_EQ(Await(chloe, 1), Reports{"entered player4"});
    dan.client.SendEvent(1);
    EXPECT_EQ(Await(chloe, 1), Reports{"event 1"});
    chloe.client.SendEvent(2);
    EXPECT_EQ(Await(dan, 1), Reports{"event 2"});
    ben.client.SendEvent(3);
    ana.client.SetPaused(false);
    EXPECT_EQ(Await(ana, 1), Reports{"event 3"});
    ana.client.SendEvent(4);
    EXPECT_EQ(Await(ben, 1), Reports{"event 4"});
  }

  std::unique_ptr<event_base, decltype(&event_base_free)> loop{event_base_new(), event_base_free};
  std::unique_ptr<server::RelayHost> host =
      server::RelayHost::Listen(*loop, kLoopback, 0, IsTestTicket);
  ScriptedPlayer ana{MakeUdpLink("localhost", host->Port()), {1}};
  ScriptedPlayer ben{MakeUdpLink(kLoopback, host->Port()), {2}};
  std::vector<ScriptedPlayer*> crowd;
  std::map<const ScriptedPlayer*, Reports> aside;
  SilentPeers* strangers = nullptr;
  std::vector<GreetingPeers*> greeters;
};

// How many addresses of this machine a flood comes from; with none, it comes from the players' own.
class HalfOpenFlood : public RelayOverUdp, public testing::WithParamInterface<int> {};

TEST_F(RelayOverUdp, EveryEventArrivesBeforeTheNewsThatItsSenderQuit) {
  Reports expected;
  for (std::uint8_t code = 0; code < 40; ++code) {
    ben.client.SendEvent(code);
    expected.push_back("event " + std::to_string(code));
  }
  ben.client.Disconnect();
  expected.emplace_back("left player2");
  EXPECT_EQ(Await(ana, expected.size()), expected);
}

TEST_F(RelayOverUdp, ASilentPlayerIsDroppedButAPausedOneIsNot) {
  ana.client.SetPaused(true);
  Pass(protocol::kSilenceLimit + 2s, ana);
  ana.client.SetPaused(false);
  EXPECT_EQ(Await(ana, 1), Reports{"left player2"});
  EXPECT_TRUE(ana.client.IsReady());

  EXPECT_EQ(Await(ben, 1), Reports{"disconnected"});
  ben.client.Reconnect();
  EXPECT_EQ(Await(ben, 2), (Reports{"connected", "lobby joined"}));
}

TEST_F(RelayOverUdp, AShortSilenceIsForgiven) {
  EXPECT_EQ(Pass(protocol::kSilenceLimit - 3s, ana), Reports{});
  ana.client.SendEvent(6);
  EXPECT_EQ(Await(ben, 1), Reports{"event 6"});
}

TEST_F(RelayOverUdp, GarbageDropsItsSender) {
  ben.link.Send(protocol::Packet(5000, 0xFF));
  EXPECT_EQ(Await(ben, 1), Reports{"disconnected"});
  EXPECT_EQ(Await(ana, 1), Reports{"left player2"});
}

TEST_F(RelayOverUdp, AStoppedRelayIsReportedOnceAndAFailedReconnectNever) {
  EXPECT_EQ(server::RelayHost::Listen(*loop, kLoopback, host->Port(), IsTestTicket), nullptr);
  host.reset();
  EXPECT_EQ(Await(ana, 1), Reports{"disconnected"});

  ASSERT_TRUE(ana.client.Reconnect());
  EXPECT_EQ(Pass(protocol::kSilenceLimit + 1s, ana), Reports{});
  EXPECT_EQ(ana.client.State(), RealtimeState::Disconnected);
}

// A connection that is up but has not said hello waits in a peer slot, of which there are few.
// A player who has said hello may idle in the lobby for as long as it pumps.
TEST_F(RelayOverUdp, AStrangerMustSayHelloWithinTheLimitThoughItsPingsArrive) {
  ScriptedPlayer chloe{MakeUdpLink(kLoopback, host->Port()), {3}};
  ASSERT_EQ(Await(chloe, 2), (Reports{"connected", "lobby joined"}));
  crowd = {&ben, &chloe};
  SilentPeers stranger(kLoopback, host->Port(), 1);
  strangers = &stranger;
  RunUntil(ana, [&](const Reports&) { return stranger.Connected() == 1; });
  Pass(server::kGreetingLimit - 1s, ana);
  EXPECT_EQ(stranger.Held(), 1);
  Pass(2s, ana);
  EXPECT_EQ(stranger.Held(), 0);
  EXPECT_EQ(stranger.Dropped(), 1);

  chloe.client.CreateRoom("late", {});
  EXPECT_EQ(Await(chloe, 2), (Reports{"room created", "room joined"}));
  ben.client.SendEvent(1);
  EXPECT_EQ(Await(ana, 1), Reports{"event 1"});
}

TEST_F(RelayOverUdp, AFloodOfSilentConnectionsFromOneAddressShutsNoPlayerOut) {
  const RoomOptions listed = {.lobby = "main", .properties = {{"C0", 30}}, .lobbyKeys = {"C0"}};
  ScriptedPlayer chloe{MakeUdpLink(kLoopback, host->Port()), {3}};
  ASSERT_EQ(Await(chloe, 2), (Reports{"connected", "lobby joined"}));
  chloe.client.CreateRoom("waiting", listed);
  ASSERT_EQ(Await(chloe, 2), (Reports{"room created", "room joined"}));
  ana.client.SetPaused(true);  // A phone in the background that keeps its connection.
  crowd = {&ana, &ben, &chloe};

  // As many as the relay has slots for, and more; all from the address of the players.
  const enet_uint32 floodStart = enet_time_get();
  SilentPeers flood(kLoopback, host->Port(), 1100);
  strangers = &flood;
  RunUntil(ben, [&](const Reports&) {
    return flood.Connected() >= 1000 && flood.Held() <= server::kMaxStrangersPerAddress;
  });
  ASSERT_GE(flood.Connected(), 1000);
  EXPECT_LE(flood.Held(), server::kMaxStrangersPerAddress);
  // Cut down by the limit per address, that is, before any of them could have run out of time.
  EXPECT_LT(enet_time_get() - floodStart, server::kGreetingLimit.count());

  // A newcomer from the same machine, while the flood's connections keep pinging.
  ScriptedPlayer dan{MakeUdpLink(kLoopback, host->Port()), {4}};
  crowd.push_back(&dan);
  ASSERT_NO_FATAL_FAILURE(MeetsChloeWhileAnaAndBenPlayOn(dan, chloe));

  // None of the flood outlives the limit, and no player heard anything of it.
  Pass(server::kGreetingLimit + 1s, ana);
  EXPECT_EQ(flood.Held(), 0);
  for (const ScriptedPlayer* player : crowd) EXPECT_EQ(aside[player], Reports{});
  ben.client.SendEvent(5);
  EXPECT_EQ(Await(ana, 1), Reports{"event 5"});
}

// A hello proves nothing, and a flood that says it a few connections at a time is never cut down
// as strangers are. A player who has shown a ticket is kept also out of a room, and so is one who
// idles alone on an address of its own.
TEST_F(RelayOverUdp, ASlowFloodThatSaysHelloShutsNoPlayerOut) {
  const RoomOptions listed = {.lobby = "main", .properties = {{"C0", 30}}, .lobbyKeys = {"C0"}};
  ScriptedPlayer chloe{MakeUdpLink(kLoopback, host->Port()), {3}};
  ASSERT_EQ(Await(chloe, 2), (Reports{"connected", "lobby joined"}));
  chloe.client.CreateRoom("waiting", listed);
  ASSERT_EQ(Await(chloe, 2), (Reports{"room created", "room joined"}));
  ScriptedPlayer fay{MakeUdpLink(kLoopback, host->Port()), {6}};
  ASSERT_EQ(Await(fay, 2), (Reports{"connected", "lobby joined"}));
  fay.client.CreateRoom("left", {});
  ASSERT_EQ(Await(fay, 2), (Reports{"room created", "room joined"}));
  fay.client.LeaveRoom();
  GreetingPeers lone(kLoopback, host->Port(), 1, 1, "127.0.0.2");
  greeters = {&lone};
  ASSERT_EQ(RunUntil(ben, [&](const Reports&) { return lone.Connected() == 1; }), Reports{});
  ana.client.SetPaused(true);  // A phone in the background that keeps its connection.
  crowd = {&ana, &ben, &chloe, &fay};

  // As many as the relay has slots for, all from the address of the players.
  GreetingPeers flood(kLoopback, host->Port(), server::kMaxPeers, 4);
  greeters.push_back(&flood);
  const auto filled = [&](const Reports&) {
    return flood.Connected() >= static_cast<int>(server::kMaxPeers - crowd.size() - 1) &&
           flood.Held() <= static_cast<int>(server::kRoomyPeers);
  };
  RunUntil(ben, filled);
  ASSERT_GE(flood.Connected(), static_cast<int>(server::kMaxPeers - crowd.size() - 1));
  ASSERT_LE(flood.Held(), static_cast<int>(server::kRoomyPeers));

  // A newcomer from the same machine, while the flood's connections stay up.
  ScriptedPlayer dan{MakeUdpLink(kLoopback, host->Port()), {4}};
  crowd.push_back(&dan);
  ASSERT_NO_FATAL_FAILURE(MeetsChloeWhileAnaAndBenPlayOn(dan, chloe));
  fay.client.CreateRoom("back", {});
  EXPECT_EQ(Await(fay, 2), (Reports{"room created", "room joined"}));
  EXPECT_GE(flood.Held(), static_cast<int>(server::kRoomyPeers - crowd.size() - 1));
  EXPECT_EQ(lone.Held(), 1);
  for (const ScriptedPlayer* player : crowd) EXPECT_EQ(aside[player], Reports{});
}

// Requests to connect that never answer the relay's reply, so that none of them comes up: from one
// address, and from many, each of which sends no more than the limit for one.
TEST_P(HalfOpenFlood, ShutsNoPlayerOut) {
  const enet_uint32 floodStart = enet_time_get();
  std::vector<std::string> from;
  for (int address = 1; address <= GetParam(); ++address) {
    from.push_back(fmt::format("127.0.1.{}", address));
  }
  SilentPeers flood(kLoopback, host->Port(), 1120, SilentPeers::Handshake::HalfOpen, from);
  strangers = &flood;
  crowd = {&ana, &ben};
  RunUntil(ben, [&](const Reports&) { return flood.Sent(); });
  // Time for the requests that the relay's socket could not hold to be sent again.
  Pass(2s, ben);

  ScriptedPlayer dan{MakeUdpLink(kLoopback, host->Port()), {4}};
  ScriptedPlayer erin{MakeUdpLink(kLoopback, host->Port()), {5}};
  crowd.insert(crowd.end(), {&dan, &erin});
  ASSERT_EQ(Await(dan, 2), (Reports{"connected", "lobby joined"}));
  ASSERT_EQ(Await(erin, 2), (Reports{"connected", "lobby joined"}));
  EXPECT_LT(enet_time_get() - floodStart, server::kGreetingLimit.count());
  dan.client.CreateRoom("new", {});
  EXPECT_EQ(Await(dan, 2), (Reports{"room created", "room joined"}));
  erin.client.JoinRoom("new");
  EXPECT_EQ(Await(erin, 1), Reports{"room joined"});
  EXPECT_EQ(Await(dan, 1), Reports{"entered player5"});
  erin.client.SendEvent(1);
  EXPECT_EQ(Await(dan, 1), Reports{"event 1"});
  ben.client.SendEvent(2);
  EXPECT_EQ(Await(ana, 1), Reports{"event 2"});
  for (const ScriptedPlayer* player : crowd) EXPECT_EQ(aside[player], Reports{});
}

INSTANTIATE_TEST_SUITE_P(RelayOverUdp, HalfOpenFlood, testing::Values(0, 140));

}  // namespace
}  // namespace kv
