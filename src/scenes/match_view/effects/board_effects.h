// The look of every effect on the board, and the canvas "FXCanvas" that they play on.
#pragma once

#include "platform/scene/scenes.h"

namespace kv {

void AddBoardEffects(Object& scene);

// The template "FX/HitFXParent".
void BuildHitNumber(Object& root);

}  // namespace kv
