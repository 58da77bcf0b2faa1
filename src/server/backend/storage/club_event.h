// The weekly event, which ranks the members of all clubs by their goals.
#pragma once

#include <string>
#include <vector>

#include "server/backend/rules/clubs.h"

namespace kv::server {

class Accounts;
class Database;

struct Scorer {
  int userId = 0;
  std::string name;
  std::string club;
  int goals = 0;
  int position = 0;
};

// Goals count only while the user is in a club.
void CountEventGoals(Database& database, int userId, int goals, int week);

std::vector<Scorer> TopScorers(Database& database, int week, int count);
// For a member of a club.
Scorer ScorerOf(Database& database, int week, int userId);

// Pays the winners of the weeks that are over, and forgets those weeks.
void CloseEndedEvents(Database& database, Accounts& accounts, const World& world);

}  // namespace kv::server
