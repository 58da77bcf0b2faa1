#include "core/overlays/ui_overlay_manager.h"

#include <gtest/gtest.h>

#include "support/game_driver.h"

namespace kv {
namespace {

TEST(Overlays, StackAndCloseOneByOne) {
  GameDriver game;
  game.ArriveHome();
  std::string closed;
  UIOverlayManager::CreateKickedFromClub("You were removed", [&] { closed += "kicked"; });
  UIOverlayManager::CreateClubJoined("Welcome to the club", [&] { closed += "joined "; });
  game.AcceptOverlay("Welcome to the club");
  game.AcceptOverlay("You were removed");
  EXPECT_EQ(closed, "joined kicked");
  EXPECT_FALSE(Find<UIOverlayKVQ>());
}

TEST(Overlays, HintsLetPressesThroughAndLeaveWithTheirScene) {
  GameDriver game;
  game.ArriveHome();
  bool closed = false;
  UIOverlayManager::CreateInfoPopupTutorial("Drag a player onto the pitch.",
                                            [&] { closed = true; });
  UIOverlayManager::CreateLineupInfoPopupTutorial("Tap the new card to see what it can do.");
  game.Run(1);
  game.Screenshot("overlay_hints");
  EXPECT_TRUE(game.CanTap(game.Widget("ShopButton")));

  Scenes::Load("Home");
  game.Frames();
  EXPECT_FALSE(Find<UIOverlayKVQ>());
  EXPECT_FALSE(closed);
}

}  // namespace
}  // namespace kv
