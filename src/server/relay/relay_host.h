// Serves a relay on a UDP port, from an event loop that it shares with others.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "server/relay/relay.h"

struct event_base;

namespace kv::server {

// A connection that has not said hello this long after its request is dropped, also one whose
// handshake never ends; ENet's own pings keep a connection up, but they do not count. The game says
// hello as soon as its connection is up.
inline constexpr std::chrono::milliseconds kGreetingLimit = std::chrono::seconds(5);
// How many connections of one address may wait to say hello at once. Newer ones push the oldest
// out, so that a flood from an address shuts out neither the others nor a player behind it.
inline constexpr int kMaxStrangersPerAddress = 8;
// Peer slots. Once more than `kRoomyPeers` are taken, each new connection makes room by dropping
// a peer that said hello but never showed a ticket, from the address that holds most of them (if
// more than one), oldest first; so a slow flood that says hello cannot fill the relay. A player in
// a room, or who has shown a ticket, is never dropped for it. The game says hello from its home
// screen and shows its ticket when it asks for a room, so the few players idling at home behind a
// flooding address may be dropped too; the game connects again by itself.
inline constexpr std::size_t kMaxPeers = 1024;
inline constexpr std::size_t kRoomyPeers = kMaxPeers * 3 / 4;
// How many connections of all addresses may wait to say hello at once. The oldest go first, so
// that a flood from many addresses cannot take every slot, and a newcomer's request finds one.
inline constexpr std::size_t kMaxStrangers = kMaxPeers / 4;

class RelayHost {
public:
  // Null when the port cannot be had. `address` is IPv4, and port 0 lets the system choose. The
  // loop must outlive the host.
  static std::unique_ptr<RelayHost> Listen(event_base& loop, const std::string& address,
                                           std::uint16_t port, TicketCheck checkTicket,
                                           RoomWatch watch = {});

  // Tells every peer that its connection is over.
  virtual ~RelayHost() = default;

  virtual std::uint16_t Port() const = 0;
};

}  // namespace kv::server
