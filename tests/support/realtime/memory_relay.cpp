#include "support/realtime/memory_relay.h"

#include <utility>

#include "server/relay/relay.h"

namespace kv {

using server::PeerId;

std::string TestTicket(int userId) {
  return "ticket-" + std::to_string(userId);
}

bool IsTestTicket(int userId, std::string_view ticket) {
  return ticket == TestTicket(userId);
}

struct MemoryRelay::Network final : server::RelayTransport {
  struct Connection {
    bool alive = false;
    std::vector<protocol::Packet> unread;
  };

  Network(server::TicketCheck checkTicket, server::RoomWatch watch)
      : relay(*this, std::move(checkTicket), std::move(watch)) {}

  void Send(PeerId peer, protocol::PacketView packet) override {
    connections.at(peer).unread.emplace_back(packet.begin(), packet.end());
  }

  void Drop(PeerId peer) override { connections.at(peer).alive = false; }

  void Cut(PeerId peer) {
    Drop(peer);
    relay.Disconnected(peer);
  }

  server::Relay relay;
  std::vector<Connection> connections;
  bool reachable = true;
};

// Like a real link, it learns that its connection has ended only when it next receives.
class MemoryRelay::Link final : public RealtimeLink {
public:
  explicit Link(std::shared_ptr<Network> network) : network_(std::move(network)) {}
  ~Link() override { Close(); }

  void Open() override {
    Close();
    peer_ = static_cast<PeerId>(network_->connections.size());
    network_->connections.push_back({.alive = network_->reachable});
  }

  void Close() override {
    Cut();
    peer_.reset();
  }

  bool IsOpen() const override { return peer_.has_value(); }

  void Send(protocol::PacketView packet) override {
    if (peer_ && network_->connections[*peer_].alive) network_->relay.Receive(*peer_, packet);
  }

  std::vector<protocol::Packet> Receive() override {
    if (!peer_) return {};
    Network::Connection& connection = network_->connections[*peer_];
    if (!connection.alive) peer_.reset();
    return std::exchange(connection.unread, {});
  }

  void Cut() const {
    if (peer_) network_->Cut(*peer_);
  }

private:
  std::shared_ptr<Network> network_;
  std::optional<PeerId> peer_;
};

MemoryRelay::MemoryRelay(std::function<bool(int, std::string_view)> checkTicket,
                         server::RoomWatch watch)
    : network_(std::make_shared<Network>(std::move(checkTicket), std::move(watch))) {}

std::unique_ptr<RealtimeLink> MemoryRelay::NewLink() {
  return std::make_unique<Link>(network_);
}

void MemoryRelay::Cut(const RealtimeLink& link) {
  dynamic_cast<const Link&>(link).Cut();
}

void MemoryRelay::SetReachable(bool reachable) {
  network_->reachable = reachable;
}

}  // namespace kv
