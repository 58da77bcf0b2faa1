// The round end-turn button at the right edge, inside the rings that count a turn's last seconds.
#pragma once

#include "match_view/hud/end_turn_button.h"

namespace kv {

Object& AddEndTurnDial(Object& hud, EndTurnButton& logic, GameManager& gm);

}  // namespace kv
