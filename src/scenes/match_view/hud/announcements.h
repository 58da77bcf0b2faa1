// What flashes up over the pitch. None of it takes presses, so play goes on beneath.
#pragma once

#include "match_view/hud/turn_change.h"
#include "scenes/kit/text.h"

namespace kv {

// Fills the object that `logic` is on.
void AddTurnBanner(TurnChange& logic);
void AddAlerts(Object& canvas);

// These start hidden, and play when they are shown.
Object& AddGoalOverlay(Object& canvas);
Object& AddHurryUp(Object& canvas);
Object& AddHalfTime(Object& canvas);
// An icon and a line on a band across the screen.
Object& AddNotice(Object& canvas, std::string name, std::string_view icon, const kit::Words& words);

}  // namespace kv
