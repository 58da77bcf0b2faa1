// Questions about web addresses.
#pragma once

#include <string_view>

namespace kv {

// A well-formed http or https address.
bool IsWebUrl(std::string_view url);

// A web address on this machine.
bool IsLoopbackUrl(std::string_view url);

}  // namespace kv
