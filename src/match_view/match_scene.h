// What the views need to know about the sides that they show.
#pragma once

#include "match/sides/player.h"

namespace kv {

inline bool IsUserSide(Handle<Player> side) {
  return side && !side->IsRemote();
}

}  // namespace kv
