// Where a server listens, and a game looks for one, when no port is given.
#pragma once

namespace kv::protocol {

// For the backend's HTTP and the relay's UDP alike.
inline constexpr int kDefaultPort = 7460;

}  // namespace kv::protocol
