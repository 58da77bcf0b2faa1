// The pointing glove of the tutorials.
#pragma once

#include "scenes/kit/theme.h"
#include "tutorial/tutorial_pointer_hand.h"

namespace kv {

// One to a scene, on a canvas of its own. Its fingertip touches the points that it is given.
TutorialPointerHand& AddPointerHand(Object& parent, int sortingOrder = kit::order::kOverlay + 1);

}  // namespace kv
