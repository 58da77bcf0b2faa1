#include "server/relay/relay_host.h"

#include <chrono>
#include <thread>

#include <enet/enet.h>
#include <event2/event.h>

#include "server/relay/relay_fixture.h"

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

  // Serves, and pumps only `player`, until the condition holds or the deadline passes.
  Reports RunUntil(ScriptedPlayer& player, const std::function<bool(const Reports&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    Reports heard;
    while (!done(heard) && std::chrono::steady_clock::now() < deadline) {
      event_base_loop(loop.get(), EVLOOP_NONBLOCK);
      std::ranges::move(player.Hear(), std::back_inserter(heard));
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

  std::unique_ptr<event_base, decltype(&event_base_free)> loop{event_base_new(), event_base_free};
  std::unique_ptr<server::RelayHost> host =
      server::RelayHost::Listen(*loop, kLoopback, 0, IsTestTicket);
  ScriptedPlayer ana{MakeUdpLink("localhost", host->Port()), {1}};
  ScriptedPlayer ben{MakeUdpLink(kLoopback, host->Port()), {2}};
};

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

}  // namespace
}  // namespace kv
