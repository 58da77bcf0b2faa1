// Wave after wave of relay connections that never say hello, from the players' own address, against
// a real server; every other wave never finishes even its handshakes. In each wave two newcomers
// must connect, meet and play, and the match that was running before the first wave must go on.
#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/temporary_folder.h"
#include "soak/backend_calls.h"
#include "soak/soak_settings.h"
#include "support/realtime/scripted_player.h"
#include "support/realtime/server_program.h"
#include "support/realtime/silent_peers.h"

namespace kv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Reports = std::vector<std::string>;

constexpr const char* kLoopback = "127.0.0.1";
// Far more than a newcomer needs on loopback, even under the sanitizers.
constexpr auto kLongestWait = 15s;
const RoomOptions kListed = {.lobby = "main", .properties = {{"C0", 30}}, .lobbyKeys = {"C0"}};
const RoomSearch kSearch = {.lobby = "main", .filter = "C0 = 30"};

struct Player {
  NewUser user;
  std::unique_ptr<ScriptedPlayer> scripted;
  Reports heard;

  std::string Name() const { return fmt::format("player{}", user.id); }
};

// The players and the flood, all pumped together, each player's reports kept until asked for.
class Venue {
public:
  explicit Venue(int port) : port_(port) {}

  Player& Arrive() {
    const NewUser user = RegisterUser(port_, fmt::format("flood-device-{}", ++arrivals_));
    auto scripted = std::make_unique<ScriptedPlayer>(
        MakeUdpLink(kLoopback, static_cast<std::uint16_t>(port_)),
        ScriptedPlayer::Identity{.userId = user.id, .ticket = user.ticket});
    return players_.emplace(user.id, Player{user, std::move(scripted), {}}).first->second;
  }

  void Leave(Player& player) {
    player.scripted->client.Disconnect();
    players_.erase(player.user.id);
  }

  void Flood(int peers, SilentPeers::Handshake handshake) {
    flood_.reset();  // Its connections go without a word, as those of a killed program.
    flood_ = std::make_unique<SilentPeers>(kLoopback, static_cast<std::uint16_t>(port_), peers,
                                           handshake);
  }
  const SilentPeers& Flooding() const { return *flood_; }

  // False when the time ran out first.
  bool RunUntil(const std::function<bool()>& done, Clock::duration limit = kLongestWait) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > deadline) return false;
      for (auto& [id, player] : players_) {
        std::ranges::move(player.scripted->Hear(), std::back_inserter(player.heard));
      }
      if (flood_) flood_->Pump();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // The player's first reports, once it is in the lobby. While the flood's tail still reaches the
  // relay, a newcomer from its address can be pushed out as the oldest stranger before its hello
  // arrives; the attempt then ends without a word, and the player tries again a second later, as
  // the game does when it comes back home or the player presses play.
  Reports Join(Player& player) {
    const auto deadline = Clock::now() + kLongestWait;
    while (true) {
      const bool ended = RunUntil(
          [&] {
            return player.heard.size() >= 2 ||
                   player.scripted->client.State() == RealtimeState::Disconnected;
          },
          deadline - Clock::now());
      if (!ended || !player.heard.empty() ||
          player.scripted->client.State() != RealtimeState::Disconnected) {
        break;
      }
      ++retries_;
      RunUntil([] { return false; }, 1s);
      player.scripted->client.Reconnect();
    }
    return Await(player, 2);
  }
  int Retries() const { return retries_; }

  // The next reports of the player, as many as expected, or fewer when the time runs out.
  Reports Await(Player& player, std::size_t count) {
    RunUntil([&] { return player.heard.size() >= count; });
    const auto end =
        player.heard.begin() + static_cast<std::ptrdiff_t>(std::min(count, player.heard.size()));
    Reports heard(player.heard.begin(), end);
    player.heard.erase(player.heard.begin(), end);
    return heard;
  }

private:
  int port_;
  int arrivals_ = 0;
  int retries_ = 0;
  std::map<int, Player> players_;  // Stay where they are while others come and go.
  std::unique_ptr<SilentPeers> flood_;
};

void Play(Venue& venue, Player& one, Player& other, std::uint8_t code) {
  one.scripted->client.SendEvent(code);
  EXPECT_EQ(venue.Await(other, 1), Reports{fmt::format("event {}", code)});
  other.scripted->client.SendEvent(code + 1);
  EXPECT_EQ(venue.Await(one, 1), Reports{fmt::format("event {}", code + 1)});
}

// Two players meet in a room and each hears the other's event.
void Meet(Venue& venue, Player& host, Player& guest, const std::string& room, std::uint8_t code) {
  host.scripted->client.CreateRoom(room, kListed);
  ASSERT_EQ(venue.Await(host, 2), (Reports{"room created", "room joined"}));
  guest.scripted->client.JoinRandomRoom(kSearch);
  ASSERT_EQ(venue.Await(guest, 1), Reports{"room joined"});
  ASSERT_EQ(venue.Await(host, 1), Reports{"entered " + guest.Name()});
  Play(venue, host, guest, code);
}

}  // namespace

TEST(RelayFlood, WavesOfSilentPeersFromThePlayersAddressShutNoPlayerOut) {
  const int waves = SoakSetting("KICKVALE_SOAK_FLOOD_WAVES", 3);
  const int peers = SoakSetting("KICKVALE_SOAK_FLOOD_PEERS", 1100);
  const TemporaryFolder folder;
  const ServerProgram server(folder / "server");
  Venue venue(server.port);

  Player& ana = venue.Arrive();
  Player& ben = venue.Arrive();
  ASSERT_EQ(venue.Await(ana, 2), (Reports{"connected", "lobby joined"}));
  ASSERT_EQ(venue.Await(ben, 2), (Reports{"connected", "lobby joined"}));
  ana.scripted->client.CreateRoom("running", {});
  ASSERT_EQ(venue.Await(ana, 2), (Reports{"room created", "room joined"}));
  ben.scripted->client.JoinRoom("running");
  ASSERT_EQ(venue.Await(ben, 1), Reports{"room joined"});
  ASSERT_EQ(venue.Await(ana, 1), Reports{"entered " + ben.Name()});

  Clock::duration slowestArrival{};
  int connected = 0;
  for (int wave = 0; wave < waves; ++wave) {
    // Every other wave never finishes its handshakes.
    const bool halfOpen = wave % 2 == 1;
    venue.Flood(peers,
                halfOpen ? SilentPeers::Handshake::HalfOpen : SilentPeers::Handshake::Complete);
    const auto start = Clock::now();
    venue.RunUntil([&] {
      return halfOpen ? Clock::now() - start > 500ms
                      : venue.Flooding().Connected() >= peers * 9 / 10;
    });
    connected += venue.Flooding().Connected();

    const auto arrival = Clock::now();
    Player& carl = venue.Arrive();
    Player& dan = venue.Arrive();
    ASSERT_EQ(venue.Join(carl), (Reports{"connected", "lobby joined"})) << "wave " << wave;
    ASSERT_EQ(venue.Join(dan), (Reports{"connected", "lobby joined"})) << "wave " << wave;
    slowestArrival = std::max(slowestArrival, Clock::now() - arrival);
    Meet(venue, carl, dan, fmt::format("wave-{}", wave), 10);
    venue.Leave(carl);
    venue.Leave(dan);

    Play(venue, ana, ben, static_cast<std::uint8_t>(2 * (wave % 100)));
    ASSERT_FALSE(testing::Test::HasFailure()) << "wave " << wave;
  }
  for (Player* player : {&ana, &ben}) EXPECT_EQ(player->heard, Reports{});
  std::printf(
      "Soak figures: waves=%d silent_peers=%d connected=%d newcomer_retries=%d "
      "slowest_arrival_ms=%lld\n",
      waves, waves * peers, connected, venue.Retries(),
      static_cast<long long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(slowestArrival).count()));
}

}  // namespace kv
