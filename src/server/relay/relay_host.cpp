#include "server/relay/relay_host.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <enet/enet.h>
#include <enet/time.h>
#include <event2/event.h>

namespace kv::server {
namespace {

constexpr std::size_t kChannels = 1;
constexpr std::size_t kMaxWaitingBytesPerPeer = 4 * protocol::kMaxPacketLength;
constexpr auto kSilenceLimitMs = static_cast<enet_uint32>(protocol::kSilenceLimit.count());
constexpr auto kGreetingLimitMs = static_cast<enet_uint32>(kGreetingLimit.count());

// ENet keeps what arrives out of order, up to seven windows of 4096 commands ahead, in lists that
// it searches from the end, and for a fragmented message a bit for each fragment that it announces;
// an unreliable command waits there for the reliable one that it follows. A few kilobytes could so
// take the loop seconds, or gigabytes. The game sends reliably, a few messages at a time, and a
// message within the limit needs few fragments, even at the smallest MTU; a datagram that asks for
// more is dropped unanswered, as if lost, and sent again in its turn.
constexpr std::size_t kSmallestFragment =
    ENET_PROTOCOL_MINIMUM_MTU - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
constexpr std::uint32_t kMaxFragments =
    (protocol::kMaxPacketLength + kSmallestFragment - 1) / kSmallestFragment;
constexpr enet_uint16 kMaxReliableAhead = 512;
// How far ahead ENet may keep a command; others, among them those sent again after their delivery,
// it acknowledges and forgets.
constexpr enet_uint16 kMaxQueuedAhead =
    (ENET_PEER_FREE_RELIABLE_WINDOWS - 1) * ENET_PEER_RELIABLE_WINDOW_SIZE;

bool AsksTooMuch(const ENetPeer* peer, const ENetProtocol& command) {
  const int kind = command.header.command & ENET_PROTOCOL_COMMAND_MASK;
  if (kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE ||
      kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
    return true;
  }
  if (kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT &&
      ENET_NET_TO_HOST_32(command.sendFragment.fragmentCount) > kMaxFragments) {
    return true;
  }
  const bool reliable = (command.header.command & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) != 0;
  if (!reliable || !peer || command.header.channelID >= peer->channelCount) return false;
  const auto ahead = static_cast<enet_uint16>(
      ENET_NET_TO_HOST_16(command.header.reliableSequenceNumber) -
      peer->channels[command.header.channelID].incomingReliableSequenceNumber);
  return ahead > kMaxReliableAhead && ahead < kMaxQueuedAhead;
}

// Reads a datagram as ENet will, and tells whether to drop it; what ENet would refuse is left to
// it.
int DropWhatAsksTooMuch(ENetHost* host, ENetEvent*) {
  const std::span<const enet_uint8> datagram(host->receivedData, host->receivedDataLength);
  ENetProtocolHeader header{};
  if (datagram.size() < offsetof(ENetProtocolHeader, sentTime)) return 0;
  std::memcpy(&header, datagram.data(), std::min(sizeof header, datagram.size()));
  const enet_uint16 peerId = ENET_NET_TO_HOST_16(header.peerID);
  if ((peerId & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) return 0;
  const std::size_t peerIndex =
      peerId & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
  const ENetPeer* peer = peerIndex < host->peerCount ? &host->peers[peerIndex] : nullptr;
  std::size_t at = (peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0
                       ? sizeof header
                       : offsetof(ENetProtocolHeader, sentTime);
  while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
    const std::size_t size = enet_protocol_command_size(datagram[at]);
    if (size == 0 || at + size > datagram.size()) break;
    ENetProtocol command{};
    std::memcpy(&command, &datagram[at], size);
    if (AsksTooMuch(peer, command)) return 1;
    at += size;
    switch (command.header.command & ENET_PROTOCOL_COMMAND_MASK) {
      case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        at += ENET_NET_TO_HOST_16(command.sendReliable.dataLength);
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        at += ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength);
        break;
      case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
        at += ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
        break;
      default:
        break;
    }
  }
  return 0;
}

// Only heartbeats and resends wait for this timer; a packet is passed on as soon as it arrives.
constexpr timeval kUpkeepInterval = {.tv_sec = 0, .tv_usec = 50'000};

using HostPtr = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;
using PacketPtr = std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)>;
using EventPtr = std::unique_ptr<event, decltype(&event_free)>;

// A peer's id is its place in the host's table.
class UdpRelayHost final : public RelayHost, private RelayTransport {
public:
  UdpRelayHost(event_base& loop, HostPtr host, TicketCheck checkTicket, RoomWatch watch)
      : host_(std::move(host)),
        relay_(*this, std::move(checkTicket), std::move(watch)),
        readable_(Watch(loop, host_->socket, EV_READ, nullptr)),
        upkeep_(Watch(loop, -1, 0, &kUpkeepInterval)) {
    host_->maximumPacketSize = protocol::kMaxPacketLength;
    host_->maximumWaitingData = kMaxWaitingBytesPerPeer;
    host_->intercept = DropWhatAsksTooMuch;
    arrivals_.resize(host_->peerCount);
    connectedAt_.resize(host_->peerCount);
  }

  ~UdpRelayHost() override {
    for (ENetPeer& peer : Peers()) enet_peer_disconnect_now(&peer, 0);
  }

  std::uint16_t Port() const override { return host_->address.port; }

private:
  void Send(PeerId peer, protocol::PacketView bytes) override {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet && enet_peer_send(&Peers()[peer], 0, packet) != 0) enet_packet_destroy(packet);
  }

  void Drop(PeerId peer) override { enet_peer_disconnect_now(&Peers()[peer], 0); }

  EventPtr Watch(event_base& loop, evutil_socket_t socket, short what, const timeval* interval) {
    const auto wake = [](evutil_socket_t, short, void* self) {
      static_cast<UdpRelayHost*>(self)->Service();
    };
    EventPtr watch(event_new(&loop, socket, static_cast<short>(what | EV_PERSIST), wake, this),
                   event_free);
    if (!watch || event_add(watch.get(), interval) != 0) {
      throw std::runtime_error("The relay cannot join the event loop");
    }
    return watch;
  }

  // Reads the socket once only, so that a flood cannot starve the loop's other users.
  void Service() {
    ENetEvent event;
    if (enet_host_service(host_.get(), &event, 0) > 0) Handle(event);
    while (enet_host_check_events(host_.get(), &event) > 0) Handle(event);
    DropSilentPeers();
    DropStrangers();
    enet_host_flush(host_.get());
  }

  void Handle(const ENetEvent& event) {
    const PeerId peer = event.peer->incomingPeerID;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      enet_peer_timeout(event.peer, 0, kSilenceLimitMs, kSilenceLimitMs);
      connectedAt_[peer] = host_->serviceTime;
      MakeRoom();
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      const PacketPtr packet(event.packet, enet_packet_destroy);
      relay_.Receive(peer, {packet->data, packet->dataLength});
    } else {
      relay_.Disconnected(peer);
    }
  }

  // ENet looks at its own time-out only when a resend is due, which can be twice the limit away.
  void DropSilentPeers() {
    for (ENetPeer& peer : Peers()) {
      if (peer.state != ENET_PEER_STATE_CONNECTED) continue;
      if (ENET_TIME_DIFFERENCE(host_->serviceTime, peer.lastReceiveTime) < kSilenceLimitMs)
        continue;
      relay_.Disconnected(peer.incomingPeerID);
      Drop(peer.incomingPeerID);
    }
  }

  // A stranger holds a slot from its first packet, also when it never completes the handshake,
  // and ENet's pings keep it up; so its time runs from when it was first seen here.
  void DropStrangers() {
    std::unordered_map<enet_uint32, std::vector<ENetPeer*>> byAddress;
    for (ENetPeer& peer : Peers()) {
      Arrival& arrival = arrivals_[peer.incomingPeerID];
      if (!IsStranger(peer)) {
        arrival = {};
        continue;
      }
      if (!arrival.seen || arrival.connectId != peer.connectID) {
        arrival = {.seen = true, .connectId = peer.connectID, .at = host_->serviceTime};
      }
      if (Age(peer) >= kGreetingLimitMs) {
        Drop(peer.incomingPeerID);
      } else {
        byAddress[peer.address.host].push_back(&peer);
      }
    }
    // The newest of each address stay, and the newest of all, so that a player behind a flood
    // still gets its turn.
    std::vector<ENetPeer*> kept;
    for (auto& [address, strangers] : byAddress) {
      DropOldest(strangers, static_cast<std::size_t>(kMaxStrangersPerAddress));
      kept.insert(kept.end(), strangers.begin(), strangers.end());
    }
    DropOldest(kept, kMaxStrangers);
  }

  // Leaves the newest `count` of `strangers`.
  void DropOldest(std::vector<ENetPeer*>& strangers, std::size_t count) {
    if (strangers.size() <= count) return;
    std::ranges::sort(strangers, std::ranges::less{}, [&](ENetPeer* peer) { return Age(*peer); });
    for (ENetPeer* peer : std::span(strangers).subspan(count)) Drop(peer->incomingPeerID);
    strangers.resize(count);
  }

  // Only a new connection makes room, and only one: the relay never empties itself of players
  // who idle while nobody else wants in.
  void MakeRoom() {
    const auto taken = std::ranges::count_if(
        Peers(), [](const ENetPeer& peer) { return peer.state != ENET_PEER_STATE_DISCONNECTED; });
    if (static_cast<std::size_t>(taken) <= kRoomyPeers) return;
    std::unordered_map<enet_uint32, int> unproven;
    for (ENetPeer& peer : Peers()) {
      if (IsUnproven(peer)) ++unproven[peer.address.host];
    }
    const auto most =
        std::ranges::max_element(unproven, {}, [](const auto& entry) { return entry.second; });
    // A lone player of an address is no flood, and would only come back and push out another.
    if (most == unproven.end() || most->second < 2) return;
    const enet_uint32 address = most->first;
    ENetPeer* oldest = nullptr;
    for (ENetPeer& peer : Peers()) {
      if (peer.address.host != address || !IsUnproven(peer)) continue;
      if (!oldest || TimeConnected(peer) > TimeConnected(*oldest)) oldest = &peer;
    }
    relay_.Disconnected(oldest->incomingPeerID);
    Drop(oldest->incomingPeerID);
  }

  // Said hello, but has never shown a ticket and so sits in no room.
  bool IsUnproven(const ENetPeer& peer) const {
    return peer.state == ENET_PEER_STATE_CONNECTED && relay_.Greeted(peer.incomingPeerID) &&
           !relay_.ShowedTicket(peer.incomingPeerID);
  }

  enet_uint32 TimeConnected(const ENetPeer& peer) const {
    return ENET_TIME_DIFFERENCE(host_->serviceTime, connectedAt_[peer.incomingPeerID]);
  }

  // On its way in, or in, but without a word of hello yet.
  bool IsStranger(const ENetPeer& peer) const {
    switch (peer.state) {
      case ENET_PEER_STATE_ACKNOWLEDGING_CONNECT:
      case ENET_PEER_STATE_CONNECTION_PENDING:
      case ENET_PEER_STATE_CONNECTION_SUCCEEDED:
        return true;
      case ENET_PEER_STATE_CONNECTED:
        return !relay_.Greeted(peer.incomingPeerID);
      default:
        return false;
    }
  }

  enet_uint32 Age(const ENetPeer& peer) const {
    return ENET_TIME_DIFFERENCE(host_->serviceTime, arrivals_[peer.incomingPeerID].at);
  }

  std::span<ENetPeer> Peers() { return {host_->peers, host_->peerCount}; }

  HostPtr host_;
  Relay relay_;
  // By peer: when its present connection was first seen, while it is a stranger. A slot that is
  // taken anew between two looks shows a new connect id.
  struct Arrival {
    bool seen = false;
    enet_uint32 connectId = 0;
    enet_uint32 at = 0;
  };
  std::vector<Arrival> arrivals_;
  // By peer: when its present connection came up.
  std::vector<enet_uint32> connectedAt_;
  EventPtr readable_;
  EventPtr upkeep_;
};

}  // namespace

std::unique_ptr<RelayHost> RelayHost::Listen(event_base& loop, const std::string& address,
                                             std::uint16_t port, TicketCheck checkTicket,
                                             RoomWatch watch) {
  static const bool started = enet_initialize() == 0;
  ENetAddress where{.port = port};
  if (!started || enet_address_set_host(&where, address.c_str()) != 0) return nullptr;
  HostPtr host(enet_host_create(&where, kMaxPeers, kChannels, 0, 0), enet_host_destroy);
  if (!host) return nullptr;
  return std::make_unique<UdpRelayHost>(loop, std::move(host), std::move(checkTicket),
                                        std::move(watch));
}

}  // namespace kv::server
