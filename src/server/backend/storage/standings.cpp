/*
 * Reads and adds seasons, and ranks users by stars, with the lower id first among equals.
 * ReadStandings() numbers rows as they arrive and PositionOf() counts the users ahead, so both
 * must keep the same order and the same treatment of nameless users.
 */
#include "server/backend/storage/standings.h"

#include "server/backend/storage/database.h"

namespace kv::server {
namespace {

// Needs rows sorted from the top down. A nameless user gets a position but does not use it up:
// with A at 50 stars, a nameless user at 40 and B at 30, the positions are 1, 2 and 2.
std::vector<Standing> ReadStandings(Database& database, const char* sql, int parameter) {
  std::vector<Standing> standings;
  Standing row{.position = 1};
  const auto add = [&] {
    standings.push_back(row);
    if (!row.name.empty()) ++row.position;
  };
  database.ForEach(std::tie(row.userId, row.name, row.stars), add, sql, parameter);
  return standings;
}

}  // namespace

std::optional<Season> LatestSeason(Database& database) {
  Season season;
  const bool found =
      database.ReadInto(std::tie(season.id, season.startsAt, season.endsAt),
                        "SELECT id, starts_at, ends_at FROM seasons ORDER BY id DESC LIMIT 1");
  return found ? std::optional(season) : std::nullopt;
}

void AddSeason(Database& database, const Season& season) {
  database.Run("INSERT INTO seasons VALUES (?, ?, ?)", season.id, season.startsAt, season.endsAt);
}

std::vector<Standing> TopStandings(Database& database, int count) {
  return ReadStandings(
      database,
      "SELECT id, name, stars FROM users WHERE name <> '' ORDER BY stars DESC, id LIMIT ?", count);
}

int PositionOf(Database& database, const Account& user) {
  const auto ahead = database.Value<int>(
      "SELECT count(*) FROM users WHERE name <> '' AND (stars > ?1 OR (stars = ?1 AND id < ?2))",
      user.balances.stars, user.id);
  // count(*) gives a row even when nobody is ahead, so the value is there and the leader gets 0 +
  // 1.
  return ahead.value() + 1;
}

// The cut is at the bottom of the order, so positions still count from the very first user.
std::vector<Standing> StandingsFrom(Database& database, int leastStars) {
  return ReadStandings(database,
                       "SELECT id, name, stars FROM users WHERE stars >= ? ORDER BY stars DESC, id",
                       leastStars);
}

}  // namespace kv::server
