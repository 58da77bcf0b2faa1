#include "support/realtime/silent_peers.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace kv {
namespace {

constexpr std::size_t kPeersPerPort = 100;

}  // namespace

SilentPeers::SilentPeers(const std::string& address, std::uint16_t port, std::size_t count,
                         Handshake handshake, const std::vector<std::string>& from)
    : handshake_(handshake) {
  static const bool started = enet_initialize() == 0;
  ENetAddress relay{.port = port};
  if (!started || enet_address_set_host(&relay, address.c_str()) != 0) {
    throw std::runtime_error("No address for the silent peers");
  }
  const std::vector<std::string> sources = from.empty() ? std::vector<std::string>{""} : from;
  for (const std::string& source : sources) {
    ENetAddress own{};
    if (!source.empty() && enet_address_set_host(&own, source.c_str()) != 0) {
      throw std::runtime_error("No address to send the silent peers from");
    }
    for (std::size_t left = count / sources.size(); left > 0;) {
      const std::size_t peers = std::min(left, kPeersPerPort);
      left -= peers;
      HostPtr& host = hosts_.emplace_back(
          enet_host_create(source.empty() ? nullptr : &own, peers, 1, 0, 0), enet_host_destroy);
      if (!host) throw std::runtime_error("No host for the silent peers");
      for (std::size_t peer = 0; peer < peers; ++peer) {
        if (!enet_host_connect(host.get(), &relay, 1, 0)) {
          throw std::runtime_error("A silent peer cannot start to connect");
        }
      }
    }
  }
}

void SilentPeers::Pump() {
  // A port's requests at a time, since they are never sent again.
  if (handshake_ == Handshake::HalfOpen) {
    if (sent_ < hosts_.size()) enet_host_flush(hosts_[sent_++].get());
    return;
  }
  for (const HostPtr& host : hosts_) {
    ENetEvent event;
    while (enet_host_service(host.get(), &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected_;
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) ++dropped_;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
  }
}

int SilentPeers::Held() const {
  int held = 0;
  for (const HostPtr& host : hosts_) {
    for (const ENetPeer& peer : std::span(host->peers, host->peerCount)) {
      held += peer.state == ENET_PEER_STATE_CONNECTED ? 1 : 0;
    }
  }
  return held;
}

}  // namespace kv
