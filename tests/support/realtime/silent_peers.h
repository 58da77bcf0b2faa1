// Connections to a relay that never say hello, though ENet keeps each of them alive with its pings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <enet/enet.h>

namespace kv {

// They come from one address of this machine, or as many from each of `from`, a hundred at most
// from each port, so that the relay's answers to one port fit in its socket's buffer.
class SilentPeers {
public:
  // Half-open connections never read the relay's answer to their request, so that none comes up.
  enum class Handshake { Complete, HalfOpen };

  SilentPeers(const std::string& address, std::uint16_t port, std::size_t count,
              Handshake handshake = Handshake::Complete, const std::vector<std::string>& from = {});

  // Sends the requests, and answers the relay, so that the connections come up and stay up for
  // as long as it lets them. Half-open ones only send their requests, a port's worth a call.
  void Pump();

  // How many have ever come up, how many the relay has ended, and how many are up now.
  int Connected() const { return connected_; }
  int Dropped() const { return dropped_; }
  int Held() const;
  // Whether a half-open flood has sent all of its requests.
  bool Sent() const { return sent_ == hosts_.size(); }

private:
  using HostPtr = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

  std::vector<HostPtr> hosts_;
  Handshake handshake_;
  std::size_t sent_ = 0;  // Of the hosts, by a half-open flood.
  int connected_ = 0;
  int dropped_ = 0;
};

}  // namespace kv
