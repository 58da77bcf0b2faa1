// Serves a relay on a UDP port, from an event loop that it shares with others.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/relay/relay.h"

struct event_base;

namespace kv::server {

class RelayHost {
public:
  // Null when the port cannot be had. `address` is IPv4, and port 0 lets the system choose. The
  // loop must outlive the host.
  static std::unique_ptr<RelayHost> Listen(event_base& loop, const std::string& address,
                                           std::uint16_t port, TicketCheck checkTicket,
                                           MeetingNote noteMeeting = {});

  // Tells every peer that its connection is over.
  virtual ~RelayHost() = default;

  virtual std::uint16_t Port() const = 0;
};

}  // namespace kv::server
