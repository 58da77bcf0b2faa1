// What the rules see besides an account, and how they say no.
#pragma once

#include <stdexcept>

#include "server/backend/content/content.h"
#include "server/backend/rules/account.h"
#include "server/backend/rules/random.h"

namespace kv::server {

struct Season {
  int id = 0;
  Time startsAt = 0;
  Time endsAt = 0;
};

struct World {
  const Content& content;
  Random& random;
  Time now = 0;
  Season season;

  const Division& DivisionOf(const Account& user) const {
    return content.DivisionAt(user.balances.stars);
  }

  // 0 once the moment has passed.
  int SecondsUntil(Time moment) const { return moment > now ? static_cast<int>(moment - now) : 0; }
};

// A well-formed request that the rules do not allow. Whatever the action did before is undone.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Not a verdict on the request, which the game is to send again later, as after a failure of the
// server's own.
struct Postponed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void Require(bool allowed, const char* reason) {
  if (!allowed) throw Refusal(reason);
}

}  // namespace kv::server
