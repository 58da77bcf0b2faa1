#include "server/relay/relay_host.h"

#include <algorithm>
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
