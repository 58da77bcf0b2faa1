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

// Whether `amount` can be credited whole.
bool Fits(int balance, int amount);

// Keeps a balance between 0 and what the game can read and show, and gives what was credited.
int Credit(int& balance, int amount);

// Refuses what the user cannot afford, and real money.
void Charge(Account& user, const Price& price);

// For what is free: credits what fits under the caps and gives that, which is all that may be
// reported as given.
Reward Grant(Account& user, const Reward& reward);

// Whether all of `reward` fits under the caps.
bool HasRoomFor(const Account& user, const Reward& reward);

// Refuses, before anything changes, what would not fit whole under the caps.
void RequireRoomFor(const Account& user, const Reward& reward);

// For what is paid for: all of it, or a refusal.
void Deliver(Account& user, const Reward& reward);

// Credits now; the home screen announces what was credited at its next refresh.
void GiveGift(Account& user, const Gift& gift);

}  // namespace kv::server
