// Turns the card objects of backend replies into records. Every integer is required: a missing or
// malformed one throws ParseError.
#pragma once

#include "core/cards/card_ref.h"

namespace kv {

class Json;

// A card of the user's collection, with its upgrade data and its next level.
CardRef ReadOwnPlayerCard(const Json& object);
CardRef ReadOwnMagicCard(const Json& object);

// A card of a rival's or a replayed lineup, which has neither.
CardRef ReadLineupPlayerCard(const Json& object);
CardRef ReadLineupMagicCard(const Json& object);

// One of the user's cards sent alone. It is a player card when its defense is above 0.
CardRef ReadSingleCard(const Json& object);

}  // namespace kv
