// What a match pays, once.
#pragma once

#include "server/backend/rules/world.h"

namespace kv::server {

enum class MatchResult { Loss = -1, Draw = 0, Win = 1 };

// Credits the result and leaves its rewards in `user.lastMatch`. Until another match is started,
// a repeat changes nothing.
void SettleMatch(Account& user, const World& world, MatchResult result, int goals);

// Pays the cash of the last win a second time.
void DoubleMatchCash(Account& user);

}  // namespace kv::server
