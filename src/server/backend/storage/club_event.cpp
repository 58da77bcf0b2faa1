/*
 * Keeps each user's goals by week in event_goals and ranks the present members of all clubs by
 * them. CountEventGoals fills the table, TopScorers and ScorerOf read one shared ranking, and
 * CloseEndedEvents turns past weeks into gifts and deletes them.
 */
#include "server/backend/storage/club_event.h"

#include <fmt/core.h>

#include "server/backend/rules/wallet.h"
#include "server/backend/storage/accounts.h"
#include "server/backend/storage/database.h"

namespace kv::server {
namespace {

// Positions are given before the condition is applied, so a single user keeps the rank held among
// all members. Ties go to the lower id: goals of 7, 7 and 3 give positions 1, 2 and 3. Members
// without goals come last, as SQLite sorts NULL lowest.
std::vector<Scorer> ReadScorers(Database& database, int week, const char* condition, int value) {
  const std::string sql = fmt::format(
      "SELECT * FROM (SELECT u.id, u.name, c.name, coalesce(g.goals, 0),"
      "  row_number() OVER (ORDER BY g.goals DESC, u.id) AS position"
      "  FROM club_members m JOIN users u ON u.id = m.user_id JOIN clubs c ON c.id = m.club_id"
      "  LEFT JOIN event_goals g ON g.user_id = u.id AND g.week = ?)"
      " WHERE {} ORDER BY position",
      condition);
  std::vector<Scorer> scorers;
  Scorer row;
  database.ForEach(
      std::tie(row.userId, row.name, row.club, row.goals, row.position),
      [&] { scorers.push_back(row); }, sql.c_str(), week, value);
  return scorers;
}

}  // namespace

// Selecting from club_members yields no row for a user without a club, so nothing is inserted
// then.
void CountEventGoals(Database& database, int userId, int goals, int week) {
  if (goals == 0) return;
  database.Run(
      "INSERT INTO event_goals SELECT ?1, user_id, ?2 FROM club_members WHERE user_id = ?3"
      " ON CONFLICT DO UPDATE SET goals = goals + ?2",
      week, goals, userId);
}

std::vector<Scorer> TopScorers(Database& database, int week, int count) {
  return ReadScorers(database, week, "position <= ?", count);
}

Scorer ScorerOf(Database& database, int week, int userId) {
  // Throws std::out_of_range for a user who is in no club.
  return ReadScorers(database, week, "id = ?", userId).at(0);
}

void CloseEndedEvents(Database& database, Accounts& accounts, const World& world) {
  const auto winners = static_cast<int>(world.content.clubs.eventPrizeCoins.size());
  for (const auto& [week] : database.Rows<int>(
           "SELECT DISTINCT week FROM event_goals WHERE week < ?", WeekAt(world.now))) {
    for (const Scorer& scorer : TopScorers(database, week, winners)) {
      const int coins = EventPrize(scorer.position, scorer.goals, world.content);
      if (coins > 0) GiveGift(accounts.Get(scorer.userId), {"club_event", Currency::Coins, coins});
    }
    // Deleting the week is what keeps it from being paid again at the next call.
    database.Run("DELETE FROM event_goals WHERE week = ?", week);
  }
}

}  // namespace kv::server
