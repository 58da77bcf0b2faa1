// A user's cards: the lineup and upgrades.
#pragma once

#include <vector>

#include "server/backend/rules/world.h"

namespace kv::server {

// Refuses an id that is no card of that kind.
const Card& RequireCard(const Content& content, int id, CardType kind);

void SetLineup(Account& user, const Content& content, const std::vector<int>& players,
               const std::vector<int>& magic);

void UpgradeCard(Account& user, const Content& content, const Card& card);

}  // namespace kv::server
