// What comes out of a box.
#pragma once

#include "server/backend/rules/wallet.h"

namespace kv::server {

// Rolls a box of that division and grants it.
Reward GrantBox(Account& user, const World& world, int kind, int division);

}  // namespace kv::server
