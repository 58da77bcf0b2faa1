// A user's first visit, and what the passing of days changes at later ones.
#pragma once

#include "server/backend/rules/world.h"

namespace kv::server {

// Gives a new account its starting balances, lineup and free boxes.
void Welcome(Account& user, const World& world);

// The coins that the reminders promise after a long absence, else 0.
int ComebackCoins(const Account& user, const World& world);
// Pays them. Comes before NoteVisit.
void GiveComebackGift(Account& user, const World& world);

// Whether NoteVisit would start the daily caps afresh.
bool StartsNewDay(const Account& user, const World& world);

// Starts the daily caps afresh on a new day (UTC).
void NoteVisit(Account& user, const World& world);

}  // namespace kv::server
