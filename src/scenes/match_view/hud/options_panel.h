// The gear in the top right corner, and the panel that it opens.
#pragma once

#include "scenes/match_view/match_views.h"

namespace kv {

void AddOptionsPanel(Object& scene, MatchViewOptions::Kind kind);

}  // namespace kv
