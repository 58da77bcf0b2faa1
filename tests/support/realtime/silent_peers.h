// Connections to a relay that never say hello, though ENet keeps each of them alive with its pings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <enet/enet.h>

namespace kv {

// All of them come from one address of this machine, a hundred from each port, so that the
// relay's answers to one port fit in its socket's buffer.
class SilentPeers {
public:
  SilentPeers(const std::string& address, std::uint16_t port, std::size_t count);

  // Answers the relay, so that the connections come up and stay up for as long as it lets them.
  void Pump();

  // How many have ever come up, how many the relay has ended, and how many are up now.
  int Connected() const { return connected_; }
  int Dropped() const { return dropped_; }
  int Held() const;

private:
  using HostPtr = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

  std::vector<HostPtr> hosts_;
  int connected_ = 0;
  int dropped_ = 0;
};

}  // namespace kv
