#include "support/realtime/greeting_peers.h"

#include <stdexcept>

#include "protocol/codec.h"

namespace kv {
namespace {

// As for the silent peers: the relay's answers to one port must fit in its socket's buffer.
constexpr std::size_t kPeersPerPort = 100;

protocol::Packet Hello() {
  return protocol::EncodeRequest(protocol::Hello{.version = "flood", .nickname = "flood"}).value();
}

}  // namespace

GreetingPeers::GreetingPeers(const std::string& address, std::uint16_t port, std::size_t count,
                             std::size_t pace, const std::string& from)
    : relay_{.port = port}, count_(count), pace_(pace) {
  static const bool started = enet_initialize() == 0;
  ENetAddress source{.port = 0};
  if (!started || enet_address_set_host(&relay_, address.c_str()) != 0 ||
      (!from.empty() && enet_address_set_host(&source, from.c_str()) != 0)) {
    throw std::runtime_error("No address for the greeting peers");
  }
  for (std::size_t made = 0; made < count; made += kPeersPerPort) {
    hosts_.emplace_back(enet_host_create(from.empty() ? nullptr : &source, kPeersPerPort, 1, 0, 0),
                        enet_host_destroy);
    if (!hosts_.back()) throw std::runtime_error("No host for the greeting peers");
  }
}

void GreetingPeers::Pump() {
  const auto settled = static_cast<std::size_t>(connected_ + failed_);
  while (started_ < count_ && started_ - settled < pace_) {
    if (!enet_host_connect(hosts_[started_ / kPeersPerPort].get(), &relay_, 1, 0)) {
      throw std::runtime_error("A greeting peer cannot start to connect");
    }
    ++started_;
  }
  const protocol::Packet hello = Hello();
  for (const HostPtr& host : hosts_) {
    ENetEvent event;
    while (enet_host_service(host.get(), &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        ++connected_;
        event.peer->data = event.peer;  // Marks it as having come up.
        ENetPacket* packet =
            enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(event.peer, 0, packet) != 0) enet_packet_destroy(packet);
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        ++(event.peer->data ? dropped_ : failed_);
        event.peer->data = nullptr;
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        enet_packet_destroy(event.packet);
      }
    }
  }
}

}  // namespace kv
