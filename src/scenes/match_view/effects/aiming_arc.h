// The arrow that follows the finger while an attack or a skill is aimed.
#pragma once

#include "platform/scene/object.h"

namespace kv {

class BoardManager;

void AddAimingArc(Object& scene, BoardManager& board);

}  // namespace kv
