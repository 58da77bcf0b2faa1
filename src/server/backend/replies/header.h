// The user's balances and standing, and the ad switches, as most replies carry them.
#pragma once

#include "server/backend/replies/json.h"
#include "server/backend/rules/world.h"

namespace kv::server {

// A reply's "userHeader". It repeats an unclaimed season prize until that is claimed.
Json HeaderJson(const Account& user, const World& world);

// A header that also announces one waiting gift, which is then forgotten. Only for replies that the
// home screen handles: elsewhere the game drops the announcement.
Json TakeHomeHeader(Account& user, const World& world);

// An "ads_capping" object.
Json AdSwitchesJson(const Account& user, const Content& content);

}  // namespace kv::server
