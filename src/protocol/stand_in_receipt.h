// The receipt of the stand-in store. Anyone can write one, so a server takes it only when told to.
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace kv::protocol {

inline std::string StandInReceipt(std::string_view product, std::string_view transactionId) {
  return fmt::format("stand-in:{}:{}", product, transactionId);
}

}  // namespace kv::protocol
