// Packets of four peers to one relay, each as a peer byte, a length byte and that many bytes. Two
// of the peers begin in a room, one in the lobby, and one has not said hello.
#include <set>

#include "fuzz/fuzzer.h"
#include "server/relay/relay.h"

namespace kv::server {
namespace {

constexpr int kPeers = 4;

struct CheckingTransport : RelayTransport {
  void Send(PeerId peer, protocol::PacketView packet) override {
    Check(!dropped.contains(peer), "a dropped peer is sent nothing");
    Check(protocol::DecodeNotice(packet).has_value(), "a game can read all that the relay sends");
  }
  void Drop(PeerId peer) override { dropped.insert(peer); }

  std::set<PeerId> dropped;
};

void SeatPlayers(Relay& relay) {
  const auto send = [&](PeerId peer, protocol::Request request) {
    relay.Receive(peer, *protocol::EncodeRequest(std::move(request)));
  };
  for (int peer = 1; peer < kPeers; ++peer) {
    send(peer, protocol::Hello{.properties = {{"userId", peer}}});
  }
  send(1, protocol::CreateRoom{.name = "r", .properties = {{"C0", 1}}, .lobbyKeys = {"C0"}});
  send(2, protocol::JoinRoom{.name = "r"});
}

}  // namespace

void FuzzOne(std::string_view input) {
  CheckingTransport transport;
  Relay relay(transport, [](int, std::string_view ticket) { return ticket.empty(); });
  SeatPlayers(relay);

  protocol::PacketView rest(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  protocol::DecodeNotice(rest);
  while (rest.size() >= 2) {
    const PeerId peer = rest[0] % kPeers + 1;
    const auto packet = rest.subspan(2, std::min<std::size_t>(rest[1], rest.size() - 2));
    if (!transport.dropped.contains(peer)) relay.Receive(peer, packet);
    rest = rest.subspan(2 + packet.size());
  }
  for (PeerId peer = 1; peer <= kPeers; ++peer) {
    if (transport.dropped.insert(peer).second) relay.Disconnected(peer);
  }
}

}  // namespace kv::server
