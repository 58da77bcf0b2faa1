// Turns messages into packets and back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "protocol/messages.h"

namespace kv::protocol {

using Packet = std::vector<std::uint8_t>;
using PacketView = std::span<const std::uint8_t>;

// Nothing when a field is beyond its limit or a text is not UTF-8.
std::optional<Packet> EncodeRequest(Request request);
std::optional<Packet> EncodeNotice(Notice notice);

// Any bytes may be given. Nothing unless they are exactly one message, within its limits.
std::optional<Request> DecodeRequest(PacketView packet);
std::optional<Notice> DecodeNotice(PacketView packet);

}  // namespace kv::protocol
