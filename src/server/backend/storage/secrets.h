// Unguessable texts, and the hashes that are stored in their place.
#pragma once

#include <string>
#include <string_view>

namespace kv::server {

// Hexadecimal digits from the system's random source.
std::string NewSecret();

std::string HashOf(std::string_view secret);

}  // namespace kv::server
