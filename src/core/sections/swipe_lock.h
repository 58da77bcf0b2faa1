// Marks what covers the home screen. While any is shown, nothing behind it is swiped.
#pragma once

#include "platform/scene/scenes.h"

namespace kv {

// SectionManager::canSwipeSection cannot do this alone: a pop-up sets it as it closes, and so does
// every change of section, whatever else is still open. Unlike a Modal, this leaves the back key
// working, and swipes still reach the level carousel.
class SwipeLock : public Component {
public:
  static bool IsHeld() { return static_cast<bool>(Find<SwipeLock>()); }
};

}  // namespace kv
