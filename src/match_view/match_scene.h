// What the views need to know about the scene and the sides that they show.
#pragma once

#include "match/sides/player.h"

namespace kv {

inline bool IsUserSide(Handle<Player> side) {
  return side && !side->IsRemote();
}

inline bool IsReplayScene() {
  return Scenes::ActiveName() == "ReplayPlayer";
}

}  // namespace kv
