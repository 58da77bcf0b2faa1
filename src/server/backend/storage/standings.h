// The season that is running and the users' places in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/backend/rules/world.h"

namespace kv::server {

class Database;

struct Standing {
  int userId = 0;
  std::string name;
  int stars = 0;
  int position = 0;
};

// None before the very first request.
std::optional<Season> LatestSeason(Database& database);
void AddSeason(Database& database, const Season& season);

// Users are placed by stars, the older account first. One who has no name yet is placed, but takes
// no place from the others and is not listed.
std::vector<Standing> TopStandings(Database& database, int count);
int PositionOf(Database& database, const Account& user);
// Every user with that many stars, the nameless too.
std::vector<Standing> StandingsFrom(Database& database, int leastStars);

}  // namespace kv::server
