// What comes out of a box.
#pragma once

#include "server/backend/rules/wallet.h"

namespace kv::server {

// Rolls a box of that division and grants what of it fits: the box was free.
Reward GrantBox(Account& user, const World& world, int kind, int division);
// Rolls a box that was paid for, and delivers all of it or refuses.
Reward DeliverBox(Account& user, const World& world, int kind, int division);

}  // namespace kv::server
