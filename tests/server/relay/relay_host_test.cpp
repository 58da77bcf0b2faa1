#include "server/relay/relay_host.h"

#include <chrono>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <enet/enet.h>
#include <event2/event.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

constexpr enet_uint8 AskingAcknowledgement(int command) {
  return static_cast<enet_uint8>(command | int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE});
}

// Writes ENet's datagrams by hand, to send what no ENet client would, and hears which of its
// reliable commands on the first channel the relay acknowledges.
class HandMadePeer {
public:
  struct Command {
    ENetProtocol fields{};
    std::vector<std::uint8_t> data;
  };

  explicit HandMadePeer(std::uint16_t port) {
    relay_.sin_family = AF_INET;
    relay_.sin_port = htons(port);
    inet_pton(AF_INET, kLoopback, &relay_.sin_addr);
    Command connect;
    connect.fields.header = {AskingAcknowledgement(ENET_PROTOCOL_COMMAND_CONNECT), 0xFF, htons(1)};
    ENetProtocolConnect& request = connect.fields.connect;
    request.incomingSessionID = request.outgoingSessionID = 0xFF;
    request.mtu = htonl(ENET_HOST_DEFAULT_MTU);
    request.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
    request.channelCount = htonl(1);
    request.connectID = htonl(7);
    Send({connect}, ENET_PROTOCOL_MAXIMUM_PEER_ID);
  }
  HandMadePeer(const HandMadePeer&) = delete;
  HandMadePeer& operator=(const HandMadePeer&) = delete;
  ~HandMadePeer() { close(socket_); }

  // Reads what has come, and confirms the connection once the relay has taken it.
  void Pump() {
    std::array<std::uint8_t, 4096> datagram{};
    for (ssize_t length = 0; (length = recv(socket_, datagram.data(), datagram.size(), 0)) > 0;) {
      ENetProtocolHeader header{};
      std::memcpy(&header, datagram.data(), sizeof header);
      const bool timed = (ntohs(header.peerID) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
      for (std::size_t at = timed ? sizeof header : offsetof(ENetProtocolHeader, sentTime);
           at < std::size_t(length);) {
        ENetProtocol command{};
        const std::size_t size = enet_protocol_command_size(datagram[at]);
        if (size == 0 || at + size > std::size_t(length)) break;
        std::memcpy(&command, &datagram[at], size);
        at += size;
        const int kind = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
        if (kind == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE && command.header.channelID == 0) {
          ++acknowledged_[ntohs(command.acknowledge.receivedReliableSequenceNumber)];
        } else if (kind == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT && !up_) {
          Confirm(command, header.sentTime);
        }
      }
    }
  }

  bool Up() const { return up_; }
  // How often.
  int Acknowledged(enet_uint16 sequence) const {
    const auto found = acknowledged_.find(sequence);
    return found == acknowledged_.end() ? 0 : found->second;
  }

  // In one datagram.
  void Send(const std::vector<Command>& commands) {
    Send(commands,
         static_cast<enet_uint16>(peer_ | (session_ << ENET_PROTOCOL_HEADER_SESSION_SHIFT)));
  }

  static Command Reliable(enet_uint16 sequence, const protocol::Packet& message = {}) {
    Command command;
    command.fields.header = {AskingAcknowledgement(ENET_PROTOCOL_COMMAND_SEND_RELIABLE), 0,
                             htons(sequence)};
    command.fields.sendReliable.dataLength = htons(static_cast<enet_uint16>(message.size()));
    command.data = message;
    return command;
  }

  // One byte of a message of `length` bytes in `count` fragments, as its own message.
  static Command Fragment(enet_uint16 sequence, std::uint32_t count, std::uint32_t length) {
    Command command;
    command.fields.header = {AskingAcknowledgement(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT), 0,
                             htons(sequence)};
    ENetProtocolSendFragment& fragment = command.fields.sendFragment;
    fragment.startSequenceNumber = htons(sequence);
    fragment.dataLength = htons(1);
    fragment.fragmentCount = htonl(count);
    fragment.fragmentNumber = htonl(count - 1);
    fragment.totalLength = htonl(length);
    fragment.fragmentOffset = htonl(length - 1);
    command.data = {0};
    return command;
  }

  // An empty message that waits for the reliable one of `sequence`.
  static Command Unreliable(enet_uint16 sequence) {
    Command command;
    command.fields.header = {ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE, 0, htons(sequence)};
    command.fields.sendUnreliable.unreliableSequenceNumber = htons(1);
    return command;
  }

private:
  void Confirm(const ENetProtocol& verify, enet_uint16 sentTime) {
    peer_ = ntohs(verify.verifyConnect.outgoingPeerID);
    session_ = verify.verifyConnect.outgoingSessionID;
    Command acknowledgement;
    acknowledgement.fields.header = {ENET_PROTOCOL_COMMAND_ACKNOWLEDGE, 0xFF,
                                     verify.header.reliableSequenceNumber};
    acknowledgement.fields.acknowledge = {
        .header = acknowledgement.fields.header,
        .receivedReliableSequenceNumber = verify.header.reliableSequenceNumber,
        .receivedSentTime = sentTime};
    Send({acknowledgement});
    up_ = true;
  }

  void Send(const std::vector<Command>& commands, enet_uint16 peer) {
    const ENetProtocolHeader header{htons(peer | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME), 0};
    std::vector<std::uint8_t> datagram(sizeof header);
    std::memcpy(datagram.data(), &header, sizeof header);
    for (const Command& command : commands) {
      const auto* fields = reinterpret_cast<const std::uint8_t*>(&command.fields);
      datagram.insert(datagram.end(), fields,
                      fields + enet_protocol_command_size(command.fields.header.command));
      datagram.insert(datagram.end(), command.data.begin(), command.data.end());
    }
    sendto(socket_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&relay_),
           sizeof relay_);
  }

  int socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
  sockaddr_in relay_{};
  enet_uint16 peer_ = 0;
  enet_uint8 session_ = 0;
  bool up_ = false;
  std::map<enet_uint16, int> acknowledged_;
};

// The memory that the process holds, in bytes.
std::size_t Resident() {
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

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

// Out of order, ENet keeps commands up to seven windows of 4096 ahead, in lists that it searches
// from the end, and for a fragmented message a bit for each fragment that it announces; unreliable
// commands wait for the reliable one that they follow. No client of the relay needs that, and a few
// kilobytes could take the loop seconds or gigabytes; so such a datagram goes unanswered, as if
// lost.
TEST_F(RelayOverUdp, DatagramsThatWouldHoldTheRelayUpGoUnanswered) {
  using Peer = HandMadePeer;
  const protocol::Packet hello = protocol::EncodeRequest(protocol::Hello{}).value();
  const protocol::Packet change = protocol::EncodeRequest(protocol::SetProperties{}).value();
  // Datagrams in turn, and how often the last command of the last is acknowledged.
  const struct {
    const char* what;
    std::vector<std::vector<Peer::Command>> datagrams;
    int answers;
  } cases[] = {
      {"a message one ahead", {{Peer::Reliable(2)}}, 1},
      {"a message far ahead", {{Peer::Reliable(2000)}}, 0},
      {"a fragment of the longest message", {{Peer::Fragment(2, 120, 64 * 1024)}}, 1},
      {"a fragment of a byte in a million", {{Peer::Fragment(2, 1 << 20, 1)}}, 0},
      {"a message beside an unreliable one", {{Peer::Unreliable(2), Peer::Reliable(2)}}, 0},
      {"a message sent again after its delivery, its acknowledgement lost",
       {{Peer::Reliable(1, hello)}, {Peer::Reliable(2, change)}, {Peer::Reliable(1, hello)}},
       2},
  };
  for (const auto& [what, datagrams, answers] : cases) {
    Peer peer(host->Port());
    RunUntil(ana, [&](const Reports&) {
      peer.Pump();
      return peer.Up();
    });
    ASSERT_TRUE(peer.Up()) << what;
    for (const auto& commands : datagrams) peer.Send(commands);
    const enet_uint16 probe = ntohs(datagrams.back().back().fields.header.reliableSequenceNumber);
    const auto deadline = std::chrono::steady_clock::now() + 300ms;
    RunUntil(ana, [&](const Reports&) {
      peer.Pump();
      return peer.Acknowledged(probe) > answers || std::chrono::steady_clock::now() > deadline;
    });
    EXPECT_EQ(peer.Acknowledged(probe), answers) << what;
  }
  ben.client.SendEvent(5);
  EXPECT_EQ(Await(ana, 1), Reports{"event 5"});
}

// Two thousand messages of a byte that each announce a million fragments, in 60 kB.
TEST_F(RelayOverUdp, AnnouncedFragmentsTakeNoMemory) {
  HandMadePeer peer(host->Port());
  RunUntil(ana, [&](const Reports&) {
    peer.Pump();
    return peer.Up();
  });
  ASSERT_TRUE(peer.Up());
  const std::size_t before = Resident();
  constexpr int kPerDatagram = 40;
  for (int first = 2; first < 2002; first += kPerDatagram) {
    std::vector<HandMadePeer::Command> commands;
    for (int sequence = first; sequence < first + kPerDatagram; ++sequence) {
      commands.push_back(HandMadePeer::Fragment(static_cast<enet_uint16>(sequence), 1 << 20, 1));
    }
    peer.Send(commands);
  }
  // Ben's event reaches the relay's socket after them.
  ben.client.SendEvent(5);
  EXPECT_EQ(Await(ana, 1), Reports{"event 5"});
  EXPECT_LT(Resident(), before + (std::size_t{32} << 20));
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
