// What lies under the pointer in a match.
#pragma once

#include <vector>

#include "platform/scene/collider.h"

namespace kv {

// Tokens, goalkeepers, rows and the pitch, nearest first.
std::vector<RayHit> CollidersUnderPointer();

// A button, a menu or a pop-up lies over the pitch and the hand at the pointer.
bool IsPointerCovered();

}  // namespace kv
