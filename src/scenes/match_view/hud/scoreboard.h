// The panel at the left edge with the scores, the clock and the turns left.
#pragma once

#include "match_view/hud/score_manager.h"

namespace kv {

Object& AddScoreboard(Object& hud, ScoreManager& score);

}  // namespace kv
