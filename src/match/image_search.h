// The optional web service that supplies profile pictures for the computer opponent.
#pragma once

#include <string>

namespace kv {

class Json;

struct ImageSearch {
  // Settings. Without an address the computer opponent wears one of the game's own portraits.
  static inline std::string address;
  static inline std::string key;

  // A search for two words drawn at random.
  static std::string RandomQueryUrl();
  // The address of one of a reply's pictures; empty when it lists none.
  static std::string PickPreviewUrl(const Json& reply);
};

}  // namespace kv
