// The result of a match with its rewards, and the notices of an abrupt end.
#pragma once

#include "platform/scene/object.h"

namespace kv {

class GameManager;

// Returns an object over the result, for what stays in view after the match.
Object& AddEndScreen(Object& scene, GameManager& gm);

}  // namespace kv
