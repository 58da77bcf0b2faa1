// The transport that really uses the network, over http and https only.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/net/http.h"

namespace kv {

inline constexpr std::size_t kMaxReplyBytes = std::size_t{16} << 20;

// A reply longer than `maxReplyBytes` fails.
std::shared_ptr<HttpTransport> MakeCurlTransport(std::size_t maxReplyBytes = kMaxReplyBytes);

}  // namespace kv
