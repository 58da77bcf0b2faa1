// The card that shows in the top right corner after a play, or while a token is pressed.
#pragma once

#include "platform/scene/object.h"

namespace kv {

void AddCardPreviews(Object& hud);

}  // namespace kv
