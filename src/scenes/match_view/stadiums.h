// The nine grounds that matches are played on, one for each division.
#pragma once

#include "platform/scene/scenes.h"

namespace kv {

// As "StadiumPrefabs/Game/Stadium_1" to "_9".
void RegisterMatchStadiums();

}  // namespace kv
