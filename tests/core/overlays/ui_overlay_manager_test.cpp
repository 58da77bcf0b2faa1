/*
 * Checks how overlays stack, time out, cancel and disappear with their scene, and which of these
 * endings run the callback. The stacking and hint tests play on the home screen, while the spinner
 * test puts bare components into a small stage.
 */
#include "core/overlays/ui_overlay_manager.h"

#include <gtest/gtest.h>

#include "core/overlays/ui_overlay_spinner.h"
#include "core/overlays/ui_overlay_with_cancel.h"
#include "support/game_driver.h"

namespace kv {
namespace {

TEST(Overlays, StackAndCloseOneByOne) {
  GameDriver game;
  game.ArriveHome();
  std::string closed;
  UIOverlayManager::CreateKickedFromClub("You were removed", [&] { closed += "kicked"; });
  UIOverlayManager::CreateClubJoined("Welcome to the club", [&] { closed += "joined "; });
  // The overlay created last is accepted first, so its text comes first in closed.
  game.AcceptOverlay("Welcome to the club");
  game.AcceptOverlay("You were removed");
  EXPECT_EQ(closed, "joined kicked");
  EXPECT_FALSE(Find<UIOverlayKVQ>());
}

TEST(Overlays, ASpinnerTimesOutOnlyWhenGivenATimeAndCancellingRunsNoCallback) {
  Stage stage;
  Handle<UIOverlaySpinner> timed;
  Handle<UIOverlaySpinner> endless;
  Handle<UIOverlayWithCancel> question;
  stage.Show([&](Object& scene) {
    timed = scene.AddChild("Timed").Add<UIOverlaySpinner>();
    endless = scene.AddChild("Endless").Add<UIOverlaySpinner>();
    question = scene.AddChild("Question").Add<UIOverlayWithCancel>();
  });
  timed->Init(1);
  // A time of 0 means no limit, so this spinner outlasts the other.
  endless->Init(0);
  question->SetCallBack([] { ADD_FAILURE() << "It was not accepted"; });
  question->cancelAction();
  // The two runs add up to 1.1 seconds and so enclose the limit of 1 second from both sides.
  stage.Run(0.9f);
  EXPECT_TRUE(timed);
  stage.Run(0.2f);
  EXPECT_FALSE(timed);
  EXPECT_TRUE(endless);
  EXPECT_FALSE(question);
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

  // Loading the scene anew removes both hints, and this must not count as closing them: the
  // callback stays unrun.
  Scenes::Load("Home");
  game.Frames();
  EXPECT_FALSE(Find<UIOverlayKVQ>());
  EXPECT_FALSE(closed);
}

}  // namespace
}  // namespace kv
