// Boxes and their rewards as the game reads them.
#pragma once

#include "server/backend/replies/json.h"
#include "server/backend/rules/wallet.h"

namespace kv::server {

// The slots and the three special boxes. Always whole: the game takes a missing part for ready.
Json BoxesJson(const Account& user, const World& world);

// What a box promises, for the shop, offers and season ranks.
Json BoxPreviewJson(const Content& content, const Texts& texts, int kind, int division);

// The rarest cards come last, where the opening sequence peaks.
Json RewardJson(const Reward& reward, const Content& content);

}  // namespace kv::server
