// What several club widgets look up by a number.
#pragma once

#include "core/cards/card_ref.h"
#include "platform/render/picture.h"

namespace kv {

// Requests and gifts do not say which kind their card is. Empty for an unknown number.
CardRef FindClubCard(int id);

// Every club has one of the built-in crests, which a picture from the server may cover.
Sprite CrestOfClub(int clubId);

}  // namespace kv
