// Connections to a relay that say hello and then idle, never showing a ticket; a few at a time,
// so that the relay never sees more than a handful of them waiting to say it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <enet/enet.h>

namespace kv {

class GreetingPeers {
public:
  // `pace` connections are on their way in at most at once, all from one address of this machine:
  // `from`, or the one that the system picks.
  GreetingPeers(const std::string& address, std::uint16_t port, std::size_t count, std::size_t pace,
                const std::string& from = {});

  // Starts what the pace allows, says hello on every connection that came up, and answers the
  // relay, so that each stays up for as long as it is let.
  void Pump();

  // How many have ever come up, how many the relay has ended, and how many are up now.
  int Connected() const { return connected_; }
  int Dropped() const { return dropped_; }
  int Held() const { return connected_ - dropped_; }

private:
  using HostPtr = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

  ENetAddress relay_;
  std::vector<HostPtr> hosts_;
  std::size_t count_;
  std::size_t pace_;
  std::size_t started_ = 0;
  int connected_ = 0;
  int dropped_ = 0;
  int failed_ = 0;  // Ended before they came up.
};

}  // namespace kv
