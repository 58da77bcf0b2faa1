// The JSON type of replies. The game reads null as a text and takes no fractions: send neither.
#pragma once

#include <nlohmann/json.hpp>

namespace kv::server {

using Json = nlohmann::ordered_json;

// The game reads switches as numbers.
inline int Flag(bool on) {
  return on ? 1 : 0;
}

// An array of what `describe` makes of each item.
template <typename Items, typename Describe>
Json ArrayOf(const Items& items, Describe describe) {
  Json array = Json::array();
  for (const auto& item : items) array.push_back(describe(item));
  return array;
}

}  // namespace kv::server
