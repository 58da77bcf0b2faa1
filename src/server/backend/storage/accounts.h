// The accounts that one transaction works on: each is read once, and written back if it changed.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "server/backend/rules/account.h"

namespace kv::server {

class Database;

class Accounts {
public:
  explicit Accounts(Database& database) : database_(database) {}

  // The reference lasts as long as this object. Null for an unknown id.
  Account* Find(int id);
  // Throws for an unknown id.
  Account& Get(int id);
  Account* FindBySocialId(const std::string& socialId);

  // A blank account with a new id.
  Account& Create();

  // Queries of the tables see changes only after this.
  void SaveChanges();

private:
  struct Loaded {
    Account stored;
    Account current;
  };

  Database& database_;
  std::map<int, Loaded> loaded_;
};

}  // namespace kv::server
