// Switches between the sections of the home screen, by swipe, button and back key.
#pragma once

#include <optional>

#include "core/sections/menu_section.h"

namespace kv {

class SectionManager : public Component {
public:
  static inline Handle<MenuSection> currentSection;
  // Pop-ups clear this while they are open.
  static inline bool canSwipeSection = false;

  Handle<MenuSection> home;
  Handle<MenuSection> shop;
  Handle<MenuSection> lineup;
  Handle<MenuSection> chat;
  Handle<MenuSection> division;
  // A swipe is at least this wide and at most this high.
  float swipeSensitivity = 100;
  bool firstTimeSesionShop = true;

  void OnEnable() override;
  void OnStart() override { currentSection = home; }
  void OnUpdate() override;

  void LoadSection(Handle<MenuSection> sectionToLoad);
  // Lets the division browser play its way out first.
  void GoHome();
  void DirectGoHome() { LoadSection(home); }
  void LoadTutorial();
  void LogSectionEvent();

  // For buttons that act like swipes.
  void LeftSwipe();
  void RightSwipe();

  void OnLeftSwipe();
  void OnRightSwipe();
  void OnBuyCash() { LoadSection(shop); }

private:
  // One section further along the row `first`, home, `last`.
  void Step(Handle<MenuSection> first, Handle<MenuSection> last);
  void OnBackKey();
  void DetectSwipe();

  std::optional<Vec2> firstPressPos_;  // None for a press that began in another scene.
};

}  // namespace kv
