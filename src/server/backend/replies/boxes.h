// Boxes and their rewards as the game reads them.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "server/backend/replies/json_text.h"
#include "server/backend/rules/wallet.h"

namespace kv::server {

// The slots and the three special boxes. Always whole: the game takes a missing part for ready.
Json BoxesJson(const Account& user, const World& world);
// What a slot shows of its box, by division and kind, in one language.
using SlotTexts = std::map<std::pair<int, int>, std::string>;
// The same as text, with what `kept` holds for the user's language.
void WriteBoxes(const Account& user, const World& world, SlotTexts& kept, JsonText& out);

// What a box promises, for the shop, offers and season ranks.
Json BoxPreviewJson(const Content& content, const Texts& texts, int kind, int division);

// The rarest cards come last, where the opening sequence peaks.
Json RewardJson(const Reward& reward, const Content& content);

}  // namespace kv::server
