#include "tutorial/lineup_tutorial_manager.h"

#include <utility>

#include "core/sections/section_manager.h"
#include "home/home_manager.h"

namespace kv {

void LineupTutorialManager::InitTutorial() {
  isTutorialInProgress = std::exchange(HomeManager::doLineupTutorial, false);
  SectionManager::canSwipeSection = !isTutorialInProgress;
}

}  // namespace kv
