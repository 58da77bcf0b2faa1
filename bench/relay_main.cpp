// The relay on loopback with two hundred matches running: how long a room event takes from one
// player to the other.
#include <atomic>
#include <thread>

#include <enet/enet.h>
#include <fmt/core.h>
#include <poll.h>

#include "app/game.h"
#include "figures.h"
#include "platform/data/json.h"
#include "platform/realtime/realtime_client.h"
#include "platform/realtime/realtime_link.h"
#include "platform/realtime/realtime_listener.h"
#include "platform/temporary_folder.h"
#include "protocol/messages.h"
#include "server/server.h"

namespace kv::bench {
namespace {

// Must divide evenly by kThreads: 200 / 8 gives each thread 25 matches. A remainder would be
// registered and counted in the expected total, but never played.
constexpr int kMatches = 200;
constexpr int kThreads = 8;  // Of players, each with its share of the matches.
// Has to stay under a second, since PlayShare's poll timeout fills only the nanosecond field, and
// has to agree with the 0.1 in main's expected count.
constexpr auto kEventEvery = std::chrono::milliseconds(100);
constexpr double kSeatingSeconds = 30;
constexpr double kPlayingSeconds = 10;
constexpr std::uint8_t kEventCode = 10;

// The game's kind of link, whose socket a thread can wait on, so that the players sleep until a
// packet comes instead of asking every socket in turn. Each player connects from a loopback address
// of its own, as players come from their own machines: the relay lets one address hold only a few
// connections that have not said hello yet.
class WaitableLink final : public RealtimeLink {
public:
  // Setting the host leaves the port alone, so address_ keeps the relay's port and source_ keeps
  // port 0, which lets the system choose one. Player 399, for example, connects from 127.1.1.150.
  WaitableLink(std::uint16_t port, int player) : address_{.port = port} {
    enet_address_set_host(&address_, "127.0.0.1");
    enet_address_set_host(&source_,
                          fmt::format("127.1.{}.{}", player / 250, player % 250 + 1).c_str());
  }

  // With the link closed this gives -1, an entry that ppoll skips and whose revents it leaves at
  // 0.
  int Socket() const { return host_ ? static_cast<int>(host_->socket) : -1; }

  // Only starts the handshake, which completes while Receive services the host. IsOpen is already
  // true in the meantime, and packets sent by then wait in unsent_.
  void Open() override {
    Close();
    host_.reset(enet_host_create(&source_, 1, 1, 0, 0));
    if (!host_) return;
    host_->maximumPacketSize = protocol::kMaxPacketLength;
    peer_ = enet_host_connect(host_.get(), &address_, 1, 0);
  }
  // The peer lives in the host's memory, so the pointer is cleared along with the host. Packets
  // still queued are dropped rather than carried over to a later connection.
  void Close() override {
    peer_ = nullptr;
    host_.reset();
    unsent_.clear();
  }
  bool IsOpen() const override { return peer_ != nullptr; }
  void Send(std::span<const std::uint8_t> packet) override {
    if (!peer_) return;
    unsent_.emplace_back(packet.begin(), packet.end());
    Flush();
  }
  // Never blocks, as the service timeout is 0. What arrived before a disconnect is still returned.
  std::vector<std::vector<std::uint8_t>> Receive() override {
    std::vector<std::vector<std::uint8_t>> packets;
    ENetEvent event;
    // peer_ is tested first because the disconnect branch below destroys the host, which must not
    // be serviced again.
    while (peer_ && enet_host_service(host_.get(), &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        Flush();
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        // The bytes are copied out since a received packet belongs to the caller, who has to
        // destroy it.
        packets.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
      } else {
        Close();
      }
    }
    return packets;
  }

private:
  // Callers make sure that peer_ is set. Before the connection stands this does nothing, and the
  // connect event in Receive calls it again.
  void Flush() {
    if (peer_->state != ENET_PEER_STATE_CONNECTED) return;
    for (const auto& bytes : std::exchange(unsent_, {})) {
      ENetPacket* packet =
          enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
      // ENet takes over the packet only if the send succeeds; otherwise it is still ours to free.
      if (packet && enet_peer_send(peer_, 0, packet) != 0) enet_packet_destroy(packet);
    }
    // Sends at once. Otherwise the packet would wait for the next service call, and that wait
    // would count as relay delay.
    enet_host_flush(host_.get());
  }

  ENetAddress address_;
  ENetAddress source_{};
  std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host_{nullptr, enet_host_destroy};
  ENetPeer* peer_ = nullptr;
  std::vector<std::vector<std::uint8_t>> unsent_;
};

struct Account {
  int id = 0;
  std::string ticket;
};

// Uses a backend directly, without a server. It is gone when this returns, before main starts the
// server on the same database. Accounts come back in player order, so the index is the player's
// number.
std::vector<Account> Register(const std::filesystem::path& database, int count) {
  server::BackendOptions options = EmbeddedBackendOptions();
  options.databaseFile = database;
  server::Backend backend(options);
  std::vector<Account> accounts;
  for (int i = 0; i < count; ++i) {
    const Json reply = Json::Parse(backend.Handle("Users", "register",
                                                  {{"nombre", fmt::format("Player{}", i)},
                                                   {"deviceuid", fmt::format("relay-device-{}", i)},
                                                   {"idioma", "en"},
                                                   {"tipo_login", "1"}}));
    accounts.push_back({reply["usuario"]["id"].RequiredInt(), reply["Users"]["ticket"].Text()});
  }
  return accounts;
}

// Microseconds since the start, which fit an event's value for the length of a run.
std::int32_t Stamp(Clock::time_point start) {
  // 32 bits of microseconds last about 35 minutes, while a run seats for at most about 30 seconds
  // and plays for 10. Stamps of different threads compare because all count from the same start.
  return static_cast<std::int32_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

// Used by one thread throughout. Host or Join has to follow construction before the lobby is
// reached, as OnLobbyJoined reads the room's name; StartSending comes once both players are in the
// room.
class Player final : private RealtimeListener {
public:
  Player(const Account& account, int player, std::uint16_t port, Clock::time_point start)
      : Player(std::make_unique<WaitableLink>(port, player), account, start) {}
  // Keeps a reference to the link while the client takes ownership of it. link_ is declared before
  // client_, so it is bound before the pointer is moved away.
  Player(std::unique_ptr<WaitableLink> link, const Account& account, Clock::time_point start)
      : link_(*link), client_(std::move(link)), account_(account), start_(start) {
    client_.SetListener(this);
    client_.SetProperties({{"userId", account.id}});
    client_.Connect({.region = "eu",
                     .version = "bench",
                     .userId = std::to_string(account.id),
                     .nickname = fmt::format("player{}", account.id),
                     .currentTicket = [this] { return account_.ticket; }});
  }
  // The listener is cleared first so that the client cannot call back into a player whose members
  // are being destroyed.
  ~Player() override { client_.SetListener(nullptr); }
  // The client holds this object's address, as listener and in the ticket callback, so a player
  // must stay where it was made.
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Creates the room once in the lobby; the guest joins it once it exists.
  void Host(std::string room) { room_ = std::move(room), hosts_ = true; }
  void Join(std::string room) { room_ = std::move(room); }
  bool IsSeated() const { return seated_; }
  // Stricter than IsSeated, which a host alone in its room already satisfies.
  bool HasRival() const {
    const RealtimeRoom* room = client_.CurrentRoom();
    return room && room->PlayerCount() == 2;
  }

  void Pump() { client_.Pump(); }
  int Socket() const { return link_.Socket(); }
  Clock::time_point NextSend() const { return nextSend_; }
  // The next send counts from now, not from the time that was due, so a late one is not made up
  // for: due at 100 ms but sent at 103, the next is due at 203.
  void SendDue(Clock::time_point now) {
    if (now < nextSend_) return;
    nextSend_ = now + kEventEvery;
    client_.SendEvent(kEventCode, EventValues{{1, Stamp(start_)}});
  }
  void StartSending(Clock::time_point first) {
    nextSend_ = first;
    measuring_ = true;
  }
  std::vector<double>& Delays() { return delays_; }
  bool Failed() const { return failed_; }

  bool roomExists = false;  // Set by the host's side, read by the guest's.

private:
  void OnLobbyJoined() override {
    if (hosts_) {
      client_.CreateRoom(room_, {.maxPlayers = 2});
    } else {
      client_.JoinRoom(room_);
    }
  }
  void OnRoomJoined() override { seated_ = true; }
  void OnCreateRoomFailed() override { failed_ = true; }
  // Tries again at once, and gives up only if the client refuses the request. Endless refusals by
  // the relay end at PlayShare's seating limit.
  void OnJoinRoomFailed() override {
    if (!client_.JoinRoom(room_)) failed_ = true;
  }
  void OnDisconnected() override { failed_ = true; }
  // Sent at stamp 5,000,000 and handled at 5,000,750, an event gives 0.00075 seconds. That
  // includes the time until the receiving thread wakes and gets round to this player.
  void OnRoomEvent(std::uint8_t code, const EventPayload& payload, int) override {
    if (code != kEventCode || !payload || !measuring_) return;
    delays_.push_back(static_cast<double>(Stamp(start_) - payload->at(1)) / 1e6);
  }

  WaitableLink& link_;
  RealtimeClient client_;
  Account account_;
  Clock::time_point start_;
  std::string room_;
  bool hosts_ = false;
  bool seated_ = false;
  bool failed_ = false;
  bool measuring_ = false;
  Clock::time_point nextSend_;
  std::vector<double> delays_;
};

// One thread's share: seats its matches, then plays them for a while.
std::vector<double> PlayShare(const std::vector<Account>& accounts, int first, int count,
                              std::uint16_t port, Clock::time_point start) {
  std::vector<std::unique_ptr<Player>> players;
  // Match m uses accounts 2m and 2m + 1, so shares never overlap: the thread whose first match is
  // 75 takes accounts 150 to 199.
  for (int match = first; match < first + count; ++match) {
    auto host = std::make_unique<Player>(accounts[2 * match], 2 * match, port, start);
    host->Host(fmt::format("bench-match-{}", match));
    players.push_back(std::move(host));
  }
  const auto everyone = [&](auto&& each) {
    for (auto& player : players) each(*player);
  };
  const auto seatingStart = Clock::now();
  const auto allSeated = [&] {
    return std::ranges::all_of(players, [](auto& player) { return player->HasRival(); });
  };
  bool guestsCame = false;
  // Cannot end while only hosts are present, since a host alone has no rival.
  while (!allSeated()) {
    if (SecondsSince(seatingStart) > kSeatingSeconds) throw std::runtime_error("seating timed out");
    everyone([](Player& player) { player.Pump(); });
    if (std::ranges::any_of(players, [](auto& player) { return player->Failed(); })) {
      throw std::runtime_error("a player could not take a seat");
    }
    // Guests come only when every host of this share is in its room, so the rooms they ask for
    // exist. The flag keeps them from being added again once they are seated too.
    if (!guestsCame && std::ranges::all_of(players, [](auto& p) { return p->IsSeated(); })) {
      guestsCame = true;
      for (int match = first; match < first + count; ++match) {
        auto guest = std::make_unique<Player>(accounts[2 * match + 1], 2 * match + 1, port, start);
        guest->Join(fmt::format("bench-match-{}", match));
        players.push_back(std::move(guest));
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // Spread over the interval, as real matches are.
  const auto now = Clock::now();
  // With 50 players the sends start 2 ms apart. Hosts fill the first half of the list, so each
  // guest sends 50 ms after its host.
  for (std::size_t i = 0; i < players.size(); ++i) {
    players[i]->StartSending(now + kEventEvery * i / players.size());
  }
  const auto playing = Clock::now();
  std::vector<pollfd> sockets(players.size());
  while (SecondsSince(playing) < kPlayingSeconds) {
    // Sleeps until the earliest send that is due, or until a packet comes. An overdue send makes
    // the wait zero, so the poll only looks.
    Clock::time_point next = Clock::now() + kEventEvery;
    for (std::size_t i = 0; i < players.size(); ++i) {
      sockets[i] = {.fd = players[i]->Socket(), .events = POLLIN};
      next = std::min(next, players[i]->NextSend());
    }
    const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::max(next - Clock::now(), Clock::duration::zero()));
    const timespec timeout{.tv_sec = 0, .tv_nsec = static_cast<long>(wait.count())};
    ppoll(sockets.data(), sockets.size(), &timeout, nullptr);
    const auto moment = Clock::now();
    for (std::size_t i = 0; i < players.size(); ++i) {
      if (sockets[i].revents != 0) players[i]->Pump();
      players[i]->SendDue(moment);
    }
  }
  std::vector<double> delays;
  everyone([&](Player& player) {
    delays.insert(delays.end(), player.Delays().begin(), player.Delays().end());
  });
  return delays;
}

}  // namespace
}  // namespace kv::bench

int main() try {
  using namespace kv::bench;
  // Declared before the server, so that the folder with its database is destroyed after it.
  const kv::TemporaryFolder folder;
  const auto database = folder / "relay.db";
  const std::vector<Account> accounts = Register(database, 2 * kMatches);
  kv::server::ServerOptions options{.backend = kv::EmbeddedBackendOptions()};
  options.backend.databaseFile = database;
  kv::server::Server server(options);
  server.Start();

  const auto start = Clock::now();
  // Sized before the threads start; each writes only its own element, so no lock is needed.
  std::vector<std::vector<double>> shares(kThreads);
  std::vector<std::string> failures(kThreads);
  {
    // The end of this block joins the threads, which makes their results complete before they are
    // read below.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      // t is captured by value, because the loop changes it while threads are starting.
      threads.emplace_back([&, t] {
        try {
          const int count = kMatches / kThreads;
          shares[t] = PlayShare(accounts, t * count, count, server.Port(), start);
        } catch (const std::exception& failure) {
          // An exception that left the thread would end the whole program, so its text is kept and
          // thrown again from main after the join.
          failures[t] = failure.what();
        }
      });
    }
  }
  std::vector<double> delays;
  for (int t = 0; t < kThreads; ++t) {
    if (!failures[t].empty()) throw std::runtime_error(failures[t]);
    delays.insert(delays.end(), shares[t].begin(), shares[t].end());
  }
  // 400 players for 10 seconds at ten events a second make 40,000, each counted once, by the one
  // rival. Late sends lower the real number, so only less than half of it, 20,000, counts as
  // failure.
  const double expected = 2 * kMatches * kPlayingSeconds / 0.1;
  std::printf("relayed %zu events of about %.0f sent\n", delays.size(), expected);
  if (delays.size() < expected / 2) throw std::runtime_error("most events were lost");
  Report("relay_delay_p50_ms", 1000 * Percentile(delays, 50));
  Report("relay_delay_p99_ms", 1000 * Percentile(delays, 99));
  Report("relay_delay_max_ms", 1000 * Largest(delays));
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "bench_relay: %s\n", failure.what());
  return EXIT_FAILURE;
}
