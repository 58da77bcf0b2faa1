#include "tutorial/home/ads_tutorial_manager.h"

#include "core/events/home_event_manager.h"
#include "core/sections/section_manager.h"
#include "platform/scene/object.h"

namespace kv {

void AdsTutorialManager::OnEnable() {
  Listen(HomeEventManager::RewardedVideoStart, &AdsTutorialManager::OnBoxClicked);
}

void AdsTutorialManager::OnBoxClicked() {
  SectionManager::canSwipeSection = true;
  holder->SetActive(false);
}

}  // namespace kv
