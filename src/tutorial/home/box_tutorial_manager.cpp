#include "tutorial/home/box_tutorial_manager.h"

#include "core/events/home_event_manager.h"
#include "core/events/loading_event_manager.h"
#include "core/sections/section_manager.h"
#include "economy/boxes/boxes_manager.h"
#include "platform/base/log.h"
#include "platform/data/preferences.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

constexpr std::string_view kOfferedKey = "box_tutorial";

}  // namespace

void BoxTutorialManager::OnEnable() {
  Listen(LoadingEventManager::RegisterDidFinish, &BoxTutorialManager::OnRegisterDidFinish);
  Listen(HomeEventManager::BoxPressed, &BoxTutorialManager::OnBoxClicked);
}

void BoxTutorialManager::OnRegisterDidFinish() {
  if (Preferences::GetInt(kOfferedKey) > 0) return;
  Preferences::SetInt(kOfferedKey, 1);
  if (!BoxesManager::instance->IsAnyBoxAvailableToStartUnlock()) return;
  SectionManager::canSwipeSection = false;
  LogDebug("Disabled swipe");
  holder->SetActive(true);
}

void BoxTutorialManager::OnBoxClicked() {
  SectionManager::canSwipeSection = true;
  holder->SetActive(false);
  HomeEventManager::BoxTutorialFinishedEvent();
}

}  // namespace kv
