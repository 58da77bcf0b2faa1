// Calls to a running server's backend over HTTP, one at a time on each thread, as a game makes
// them.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/guest.h"

namespace kv {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Reply {
  nlohmann::json body;  // Discarded when the reply was no JSON.
  std::string error;    // Empty unless the call failed on the way.
  std::chrono::duration<double> took{};

  // The status of a reply that came, or -1000 for none.
  int Status() const;
};

// Blocks until the reply is in or `limit` has passed. Each call uses a connection of its own, so
// that calls from several threads race as those of several phones do.
Reply Call(int port, const std::string& route, const Fields& fields,
           std::chrono::seconds limit = std::chrono::seconds(60));

using NewUser = Guest;

// Registers a new user of the device; throws when the server refuses.
NewUser RegisterUser(int port, const std::string& device);

}  // namespace kv
