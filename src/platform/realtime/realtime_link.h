// The pipe between the real-time client and the relay: whole packets, reliable and in order.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kv {

class RealtimeLink {
public:
  virtual ~RealtimeLink() = default;

  // Starts a new connection in place of any other. Packets may be sent at once.
  virtual void Open() = 0;
  virtual void Close() = 0;

  // False once the attempt has failed, or the connection was lost or closed.
  virtual bool IsOpen() const = 0;

  // Does nothing while the link is not open.
  virtual void Send(std::span<const std::uint8_t> packet) = 0;

  // Gives the packets that have arrived and keeps the connection alive. Never waits.
  virtual std::vector<std::vector<std::uint8_t>> Receive() = 0;
};

// A link to the relay at `host`, a name or an IPv4 address.
std::unique_ptr<RealtimeLink> MakeUdpLink(std::string host, std::uint16_t port);

}  // namespace kv
