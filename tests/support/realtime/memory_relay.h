// The real relay without sockets, for tests in which several players meet in one process.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/realtime/realtime_link.h"
#include "server/relay/relay.h"

namespace kv {

// The ticket that a `MemoryRelay` accepts for a user, unless it was given a check of its own.
std::string TestTicket(int userId);
bool IsTestTicket(int userId, std::string_view ticket);

// A packet reaches the relay as it is sent, and the answers wait for each client's next pump. Links
// may outlive the relay.
class MemoryRelay {
public:
  explicit MemoryRelay(std::function<bool(int, std::string_view)> checkTicket = IsTestTicket,
                       server::RoomWatch watch = {});

  std::unique_ptr<RealtimeLink> NewLink();

  // Breaks the connection of one of this relay's links, as a dead network or a killed game does.
  void Cut(const RealtimeLink& link);

  // While the relay is unreachable, attempts to connect fail.
  void SetReachable(bool reachable);

private:
  struct Network;
  class Link;

  std::shared_ptr<Network> network_;
};

}  // namespace kv
