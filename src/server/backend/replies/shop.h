// The shop as the game reads it.
#pragma once

#include "server/backend/replies/json.h"
#include "server/backend/rules/world.h"

namespace kv::server {

// The user's roll, restocked first if it has run out.
Json CurrentShopJson(Account& user, const World& world);

// The reply to a purchase: the shop and the header after it.
Json PurchaseReply(Account& user, const World& world);

// The real-money products.
Json CoinPacksJson(const Content& content, const Texts& texts);

}  // namespace kv::server
