// Which videos a user may still watch today.
#pragma once

#include <optional>
#include <string>

#include "server/backend/rules/world.h"

namespace kv::server {

// Placements are named as in ads.json.
bool AdAvailable(const Account& user, const Content& content, const std::string& placement);

// Counts one video against the daily cap and gives the placement's reward. Refuses when the
// placement is off or used up.
int WatchAd(Account& user, const Content& content, const std::string& placement);

// The same for a home video, giving nothing in place of a refusal. The game starts the next of
// these before it hears that the cap is reached, so one video past the cap still pays.
std::optional<int> WatchChainedAd(Account& user, const Content& content,
                                  const std::string& placement);

}  // namespace kv::server
