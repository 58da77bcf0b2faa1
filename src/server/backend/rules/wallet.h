// Paying and being paid.
#pragma once

#include <map>
#include <string>

#include "server/backend/rules/world.h"

namespace kv::server {

struct Reward {
  int coins = 0;
  int cash = 0;
  std::map<int, int> copiesByCard;

  Reward& operator+=(const Reward& other);
};

// Keeps a balance between 0 and what the game can read and show.
void Credit(int& balance, int amount);

// Refuses what the user cannot afford, and real money.
void Charge(Account& user, const Price& price);

void Grant(Account& user, const Reward& reward);

// Credits now; the home screen announces it at its next refresh.
void GiveGift(Account& user, const Gift& gift);

}  // namespace kv::server
