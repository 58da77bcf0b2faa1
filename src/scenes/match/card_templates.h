// The cards of a match: as they are held in the hand, and as large displays.
#pragma once

#include "platform/scene/scenes.h"

namespace kv {

// Each is a holder with the Card or CardMagic on its child.
Template HandCardTemplate();
Template HandMagicTemplate();

// A MulliganCard and a MulliganMagicCard. They come out alike at the scales that the logic gives
// them, 1.2 and 0.48. Those that are `markable` take taps.
Template BigCardTemplate(bool markable);
Template BigMagicTemplate(bool markable);

}  // namespace kv
