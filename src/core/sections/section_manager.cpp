/*
 * Turns swipes, buttons, the back key and cash purchases into changes of section. They end in
 * LoadSection, which checks access, moves the old section out, updates the static currentSection
 * and moves the new one in. Finger swipes and swipe buttons both raise events of HomeEventManager,
 * which come back through the listeners to Step. canSwipeSection holds back only Step, so direct
 * loads still work while it is false.
 */
#include "core/sections/section_manager.h"

#include "core/analytics/analytic_screens_event_manager.h"
#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/sections/swipe_lock.h"
#include "core/transitions/scene_loading_manager.h"
#include "core/transitions/scene_names.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "platform/data/preferences.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/modal.h"

namespace kv {
namespace {

// The sine of the steepest angle that still counts as sideways.
constexpr float kSteepestSwipe = 0.5f;

void ExplainClubGate() {
  const std::string division = std::to_string(Config::minDivisionClubs);
  UIOverlayManager::CreateInfoPopupWithAnimatedSpeaker(
      I18NDictionary::Get("club", "not_enough_division_title", "NECESITAS DIVISIÓN ") + division,
      I18NDictionary::Get(
          "club", "not_enough_division_message",
          "Para acceder a la sección de clubes necesitas estar al menos en división  ") +
          division);
}

}  // namespace

void SectionManager::OnEnable() {
  // The flag is static and may still be false from an earlier scene.
  canSwipeSection = true;
  Listen(EventManager::BuyCash, &SectionManager::OnBuyCash);
  Listen(HomeEventManager::RightSwipe, &SectionManager::OnRightSwipe);
  Listen(HomeEventManager::LeftSwipe, &SectionManager::OnLeftSwipe);
}

void SectionManager::OnUpdate() {
  // Forgets a press that began before the modal opened, so that its release afterwards is not
  // taken for a swipe.
  if (Modal::IsAnyOpen()) return firstPressPos_.reset();
  // An open overlay blocks the back key here, but swipes are still detected.
  if (Input::KeyWentDown(Key::Back) && !Find<UIOverlayKVQ>()) OnBackKey();
  DetectSwipe();
}

void SectionManager::LoadSection(Handle<MenuSection> sectionToLoad) {
  // A larger number is a lower division. With a minimum of 8, a user in division 9 is refused and
  // one in 8 or 3 gets in.
  if (sectionToLoad.As<ChatSection>() && Config::minDivisionClubs < User::userDivision) {
    ExplainClubGate();
    return;
  }
  if (currentSection.As<ChatSection>()) {
    Preferences::SetInt("num_social_messages", AreaLinks::Call(AreaLinks::clubMessageCount));
  }
  // exchange clears the flag as it reads it, so the event goes out on the first visit only. Other
  // sections do not reach the exchange and leave the flag set.
  if (sectionToLoad.As<ShopSection>() && std::exchange(firstTimeSesionShop, false)) {
    HomeEventManager::ClockEvent();
  }
  if (sectionToLoad == currentSection) return;

  HomeEventManager::SwipeEvent();
  // The old section is moved out and reported before currentSection changes. LogSectionEvent reads
  // currentSection, so it has to come after the change.
  currentSection->MoveOut();
  EventManager::SectionUnLoadedEvent(*currentSection);
  currentSection = sectionToLoad;
  LogSectionEvent();
  sectionToLoad->MoveIn();
}

void SectionManager::LogSectionEvent() {
  EventManager::SectionLoadedEvent(*currentSection);
  if (currentSection.As<ShopSection>()) AnalyticScreensEventManager::StoreEvent();
  if (currentSection.As<HomeSection>()) AnalyticScreensEventManager::HomeEvent();
  if (currentSection.As<LineupSection>()) AnalyticScreensEventManager::LineupEvent();
  if (currentSection.As<ChatSection>()) AnalyticScreensEventManager::ChatEvent();
  if (currentSection && currentSection->BrowsesDivisions()) {
    AnalyticScreensEventManager::DivisionEvent();
  }
}

void SectionManager::GoHome() {
  if (currentSection && currentSection->BrowsesDivisions()) {
    currentSection->GoHome();
  } else {
    LoadSection(home);
  }
}

void SectionManager::LoadTutorial() {
  AreaLinks::Call(AreaLinks::abandonFriendlyMatch);
  EventManager::SceneLoadingStartedEvent();
  Scenes::Load(kTutorialScene);
}

void SectionManager::LeftSwipe() {
  HomeEventManager::LeftSwipeEvent();
}

void SectionManager::RightSwipe() {
  HomeEventManager::RightSwipeEvent();
}

void SectionManager::OnLeftSwipe() {
  // The row is shop, home, lineup. A left swipe goes from shop to home and from home to lineup; at
  // lineup it does nothing.
  Step(shop, lineup);
}

void SectionManager::OnRightSwipe() {
  Step(lineup, shop);
}

void SectionManager::Step(Handle<MenuSection> first, Handle<MenuSection> last) {
  if (!canSwipeSection || !currentSection || SwipeLock::IsHeld()) return;
  if (currentSection == home) {
    LoadSection(last);
  } else if (currentSection == first) {
    LoadSection(home);
  }
}

void SectionManager::OnBackKey() {
  if (currentSection != home) {
    LoadSection(home);
    return;
  }
  UIOverlayManager::CreateAcceptCancelOverlay(
      I18NDictionary::Get("info", "quit_game_title", "Quit Kickvale?"),
      I18NDictionary::Get("info", "quit_game_message", "Do you really want to exit Kickvale?"),
      SceneLoadingManager::ExitApp);
}

void SectionManager::DetectSwipe() {
  if (Input::PointerWentDown()) firstPressPos_ = Input::PointerPosition();
  if (!Input::PointerWentUp() || !firstPressPos_) return;
  // Takes the start position and clears it, so one press gives at most one swipe.
  const Vec2 swipe = Input::PointerPosition() - *std::exchange(firstPressPos_, std::nullopt);
  // With a sensitivity of 100, a move of 150 across and 60 down passes here, and its sine of about
  // 0.37 passes the next test. One of 110 by 90 passes here but fails there with about 0.63. The
  // minimum width also keeps a zero vector from being normalized.
  if (std::abs(swipe.x) < swipeSensitivity || std::abs(swipe.y) > swipeSensitivity) return;
  if (std::abs(glm::normalize(swipe).y) >= kSteepestSwipe) return;
  if (swipe.x < 0) {
    LeftSwipe();
  } else {
    RightSwipe();
  }
}

}  // namespace kv
