// Keeps the sections from being swiped behind the pop-up that carries it.
#pragma once

#include "core/sections/section_manager.h"

namespace kv {

class SwipeLock : public Component {
public:
  // In every frame, because a pop-up on top of this one allows swiping as it closes.
  void OnUpdate() override { SectionManager::canSwipeSection = false; }
  void OnDisable() override { SectionManager::canSwipeSection = true; }
};

}  // namespace kv
