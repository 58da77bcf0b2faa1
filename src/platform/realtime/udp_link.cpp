/*
 * Carries packets over ENet, with one host and one peer for each connection. Open starts the
 * attempt, and Send queues packets until ENet reports the connection, when Flush passes them on in
 * order. Receive drives the link: it services the host, collects packets and closes on a
 * disconnect or after too long a silence, so it must be called regularly. A null peer_ means that
 * the link is closed.
 */
#include <utility>

#include <enet/enet.h>
#include <enet/time.h>

#include "platform/base/log.h"
#include "platform/realtime/realtime_link.h"
#include "protocol/codec.h"

namespace kv {
namespace {

constexpr std::size_t kChannels = 1;
constexpr auto kSilenceLimitMs = static_cast<enet_uint32>(protocol::kSilenceLimit.count());

// A flood from the other player must not hold the frame up.
constexpr int kMaxEventsPerFrame = 256;

using HostPtr = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;
using PacketPtr = std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)>;

class UdpLink final : public RealtimeLink {
public:
  UdpLink(std::string hostName, std::uint16_t port)
      : hostName_(std::move(hostName)), address_{.host = ENET_HOST_ANY, .port = port} {}

  void Open() override {
    static const bool started = enet_initialize() == 0;
    // Comes before the early returns, so that a failed Open leaves the link closed, not on its old
    // connection.
    Close();
    if (!started || !Resolve()) return;
    host_.reset(enet_host_create(nullptr, 1, kChannels, 0, 0));
    if (!host_) return;
    host_->maximumPacketSize = protocol::kMaxPacketLength;
    peer_ = enet_host_connect(host_.get(), &address_, kChannels, 0);
    if (!peer_) return;
    enet_peer_timeout(peer_, 0, kSilenceLimitMs, kSilenceLimitMs);
    openedAt_ = enet_time_get();
  }

  // Sends no farewell of ENet's, which would make the relay discard packets it has not yet read.
  void Close() override {
    // The peer lives inside the host, so this pointer must not outlive it.
    peer_ = nullptr;
    host_.reset();
    unsent_.clear();
  }

  bool IsOpen() const override { return peer_ != nullptr; }

  void Send(protocol::PacketView packet) override {
    if (!peer_) return;
    unsent_.emplace_back(packet.begin(), packet.end());
    Flush();
  }

  std::vector<protocol::Packet> Receive() override {
    std::vector<protocol::Packet> packets;
    ENetEvent event;
    // Handle may close the link and destroy the host, hence the test of peer_ on each round.
    // Events beyond the limit wait for the next call.
    for (int count = 0; peer_ && count < kMaxEventsPerFrame; ++count) {
      if (enet_host_service(host_.get(), &event, 0) <= 0) break;
      Handle(event, packets);
    }
    if (peer_ && IsSilent()) Close();
    return packets;
  }

private:
  // Looking a name up blocks, so a reconnect uses the answer it already has.
  bool Resolve() {
    // ENET_HOST_ANY marks an address that has not been looked up yet.
    if (address_.host != ENET_HOST_ANY) return true;
    if (enet_address_set_host(&address_, hostName_.c_str()) == 0) return true;
    LogWarning("The relay's host \"{}\" was not found", hostName_);
    return false;
  }

  void Handle(const ENetEvent& event, std::vector<protocol::Packet>& packets) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      Flush();
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      // ENet leaves a received packet to its receiver to destroy.
      const PacketPtr packet(event.packet, enet_packet_destroy);
      packets.emplace_back(packet->data, packet->data + packet->dataLength);
    } else {
      Close();
    }
  }

  void Flush() {
    if (peer_->state != ENET_PEER_STATE_CONNECTED) return;
    for (const protocol::Packet& bytes : std::exchange(unsent_, {})) {
      ENetPacket* packet =
          enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
      // ENet takes the packet over only when the send succeeds; a refused one is still ours to
      // destroy.
      if (packet && enet_peer_send(peer_, 0, packet) != 0) enet_packet_destroy(packet);
    }
    enet_host_flush(host_.get());
  }

  // ENet looks at its own time-out only when a resend is due, which can be twice the limit away.
  bool IsSilent() const {
    // Zero means that nothing has been heard yet, so an attempt that gets no answer is timed from
    // Open.
    const enet_uint32 heardAt = peer_->lastReceiveTime != 0 ? peer_->lastReceiveTime : openedAt_;
    return ENET_TIME_DIFFERENCE(host_->serviceTime, heardAt) >= kSilenceLimitMs;
  }

  std::string hostName_;
  ENetAddress address_;
  HostPtr host_{nullptr, enet_host_destroy};
  ENetPeer* peer_ = nullptr;
  enet_uint32 openedAt_ = 0;
  std::vector<protocol::Packet> unsent_;
};

}  // namespace

std::unique_ptr<RealtimeLink> MakeUdpLink(std::string host, std::uint16_t port) {
  return std::make_unique<UdpLink>(std::move(host), port);
}

}  // namespace kv
