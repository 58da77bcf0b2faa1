/*
 * Moves between the sections of the home screen by swipes, buttons, events and the back key, and
 * checks which section is current afterwards. Each test starts from a fresh arrival at home and
 * reads the static currentSection through Current.
 */
#include "core/sections/section_manager.h"

#include <gtest/gtest.h>

#include "core/events/event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/overlays/ui_overlay_kvq.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "support/event_recorder.h"
#include "support/game_driver.h"

namespace kv {
namespace {

class Sections : public testing::Test {
protected:
  Sections() { game.ArriveHome(); }

  void Swipe(Vec2 by) { game.Drag({640, 600}, Vec2(640, 600) + by); }
  static std::string Current() { return SectionManager::currentSection->GetObject().name; }

  GameDriver game;
};

TEST_F(Sections, SidewaysSwipesWalkTheRow) {
  // A swipe needs enough width and must not be too steep: 99 across is too short, and 150 across
  // passes with 80 down but not with 90. The row runs shop, home, lineup; dragging left moves
  // towards the lineup, and a swipe at the shop end stays there.
  const std::pair<Vec2, const char*> steps[] = {
      {{-99, 0}, "Home"},           {{-150, 90}, "Home"},
      {{250, -101}, "Home"},        {{-150, 80}, "LineupSection"},
      {{-150, 0}, "LineupSection"}, {{150, 0}, "Home"},
      {{150, 0}, "ShopSection"},    {{150, 0}, "ShopSection"},
      {{-150, 0}, "Home"}};
  for (const auto& [swipe, section] : steps) {
    Swipe(swipe);
    EXPECT_EQ(Current(), section) << swipe.x << ", " << swipe.y;
  }
  // Recording starts after the walk, so only the swipe below is counted. The flag stops the change
  // of section but not the event.
  const EventRecorder swipes(HomeEventManager::LeftSwipe);
  SectionManager::canSwipeSection = false;
  Swipe({-150, 0});
  EXPECT_EQ(Current(), "Home");
  EXPECT_EQ(swipes.Count(), 1);
}

TEST_F(Sections, OnlyTheCurrentPanelShowsAndTheShopChimesOnce) {
  const EventRecorder chimes(HomeEventManager::Clock);
  game.Tap("ShopButton");
  // The event leads to the shop, which is already open, so no second chime may follow.
  EventManager::BuyCashEvent();
  EXPECT_TRUE(FindObject("ShopSection/Panel"));
  EXPECT_FALSE(FindObject("Home/Panel"));
  EXPECT_EQ(chimes.Count(), 1);
}

TEST_F(Sections, TheSettingsOfferTheTutorialUntilTheFirstStar) {
  game.Run(1);  // Lets the first refresh of the header pass.
  User::stars = 1;
  game.Tap("SettingsButton");
  EXPECT_FALSE(FindObject("Rows/Tutorial"));
  game.Tap("Settings/Frame/Close");

  User::stars = 0;
  // Made before the tap on Start, since it has to see the loading begin.
  const EventRecorder leaving(EventManager::SceneLoadingStarted);
  game.Tap("SettingsButton");
  game.Run(1);
  game.Screenshot("settings_tutorial");
  game.Tap("Tutorial/Start");
  game.WaitForScene("Tutorial");
  EXPECT_EQ(leaving.Count(), 1);
  game.Widget("InfoPopUp(Clone)");
}

TEST_F(Sections, ClubsOpenFromTheirDivision) {
  // With 7 the section stays shut and an overlay names the division; with 9 the same call opens
  // it.
  Config::minDivisionClubs = 7;
  Find<SectionManager>()->LoadSection(Find<SectionManager>()->chat);
  game.Run(1);
  game.Screenshot("overlay_info");
  game.AcceptOverlay("Division 7");
  EXPECT_EQ(Current(), "Home");

  Config::minDivisionClubs = 9;
  Find<SectionManager>()->LoadSection(Find<SectionManager>()->chat);
  EXPECT_EQ(Current(), "ChatSection");
}

TEST_F(Sections, TheBackKeyLeadsHomeAndThenAsksToQuit) {
  game.Tap("LineupButton");
  game.PressKey(Key::Back);
  EXPECT_EQ(Current(), "Home");

  game.PressKey(Key::Back);
  // The second press must not put another question on top of the first.
  game.PressKey(Key::Back);
  EXPECT_EQ(FindAll<UIOverlayKVQ>().size(), 1);
  game.Run(1);
  game.Screenshot("overlay_question");
  game.Tap("Body/Cancel");
  EXPECT_FALSE(Engine::WantsToQuit());

  // Cancelling leaves the game able to ask again.
  game.PressKey(Key::Back);
  game.AcceptOverlay("Do you really want to exit");
  EXPECT_TRUE(Engine::WantsToQuit());
}

}  // namespace
}  // namespace kv
