// The name, experience and cards that the computer plays with.
#pragma once

#include "server/backend/rules/world.h"

namespace kv::server {

// A rival about as strong as `user`. It is no user: it has no id and is never stored.
Account MakeComputerRival(const Account& user, const World& world);

}  // namespace kv::server
