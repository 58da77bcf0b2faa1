// The shop as the game reads it.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "server/backend/replies/json_text.h"
#include "server/backend/rules/world.h"

namespace kv::server {

// The user's roll, restocked first if it has run out.
Json CurrentShopJson(Account& user, const World& world);
// What every player of a language sees in the shop of a division.
struct ShopTexts {
  // By division: `,"boxes":...,"cash":...`.
  std::map<int, std::string> packs;
  // By offer and division: the offer's block before its timer's value, and after it.
  std::map<std::pair<int, int>, std::pair<std::string, std::string>> offers;
};

// The same as text, with what `kept` holds for the user's language.
void WriteCurrentShop(Account& user, const World& world, ShopTexts& kept, JsonText& out);

// The reply to a purchase: the shop and the header after it.
Json PurchaseReply(Account& user, const World& world);

// The real-money products.
Json CoinPacksJson(const Content& content, const Texts& texts);

}  // namespace kv::server
