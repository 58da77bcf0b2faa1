// The pointing glove of the tutorials.
#pragma once

#include "tutorial/tutorial_pointer_hand.h"

namespace kv {

// One to a scene, on a canvas of its own that lies over the hints. Its fingertip touches the points
// that it is given.
TutorialPointerHand& AddPointerHand(Object& parent);

}  // namespace kv
