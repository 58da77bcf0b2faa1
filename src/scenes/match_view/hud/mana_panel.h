// The row of gems above the hand that shows the user's mana.
#pragma once

#include "match_view/hud/mana_bar.h"

namespace kv {

void AddManaPanel(Object& hud, ManaBar& mana);

}  // namespace kv
