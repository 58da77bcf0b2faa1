// The accounts that one transaction works on: each is read once, and written back if it changed.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "server/backend/rules/account.h"

namespace kv::server {

class Database;

// The collections of an account, each a table of its own, which an action that needs few of them
// may leave unread. The users row is always read.
enum AccountParts : unsigned {
  kNoParts = 0,
  kCardsPart = 1U << 0U,
  kLineupPart = 1U << 1U,
  kBoxSlotsPart = 1U << 2U,
  kShopCardsPart = 1U << 3U,
  kDailyCountsPart = 1U << 4U,
  kGiftsPart = 1U << 5U,
  kSeasonPrizesPart = 1U << 6U,
  kAllParts = (1U << 7U) - 1,
};

class Accounts {
public:
  explicit Accounts(Database& database) : database_(database) {}

  // The reference lasts as long as this object. Null for an unknown id. An account that is already
  // here gains the `parts` that it lacks; those it still lacks read as empty, and must not change.
  Account* Find(int id, unsigned parts = kAllParts);
  // Throws for an unknown id.
  Account& Get(int id, unsigned parts = kAllParts);
  Account* FindBySocialId(const std::string& socialId);

  // A blank account with a new id.
  Account& Create();

  // Queries of the tables see changes only after this. Throws std::logic_error for a part that
  // was changed without being read, which would otherwise replace what is stored.
  void SaveChanges();

private:
  struct Loaded {
    Account stored;
    Account current;
    unsigned parts = kNoParts;
  };

  void ReadParts(Loaded& loaded, unsigned parts);

  Database& database_;
  std::map<int, Loaded> loaded_;
};

}  // namespace kv::server
