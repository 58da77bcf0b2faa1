// The shop as the game reads it.
#pragma once

#include <map>
#include <string>

#include "server/backend/replies/json_text.h"
#include "server/backend/rules/world.h"

namespace kv::server {

// The user's roll, restocked first if it has run out.
Json CurrentShopJson(Account& user, const World& world);
// The same as text. `packs` keeps, by division, what every player of the user's language there
// sees: `,"boxes":...,"cash":...`.
void WriteCurrentShop(Account& user, const World& world, std::map<int, std::string>& packs,
                      JsonText& out);

// The reply to a purchase: the shop and the header after it.
Json PurchaseReply(Account& user, const World& world);

// The real-money products.
Json CoinPacksJson(const Content& content, const Texts& texts);

}  // namespace kv::server
