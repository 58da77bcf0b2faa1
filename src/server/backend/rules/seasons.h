// Seasons follow each other without a gap; each ends with a prize and a partial loss of stars.
#pragma once

#include "server/backend/rules/wallet.h"

namespace kv::server {

Season FirstSeason(const Content& content, Time now);
// The season that runs at `now`, counting the ones in which nobody came.
Season SeasonAfter(const Season& ended, const Content& content, Time now);

void EndSeasonFor(Account& user, const Content& content, const Season& season, int position);

Reward ClaimSeasonPrize(Account& user, const World& world, int season);

}  // namespace kv::server
