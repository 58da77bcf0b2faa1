/*
 * Follows the change from home to a match through SceneLoadingManager, and a single FadeSprite on
 * its own stage. The fixture has already started the load when a test begins. What happens next
 * depends on which event comes first, the start of the versus animation or the cancelled search.
 */
#include "core/transitions/scene_loading_manager.h"

#include <gtest/gtest.h>

#include "core/events/game_event_manager.h"
#include "core/transitions/fade_sprite.h"
#include "core/transitions/loading_screen_singleton.h"
#include "platform/ui/image.h"
#include "support/game_driver.h"

namespace kv {
namespace {

class Transition : public testing::Test {
protected:
  Transition() {
    game.ArriveHome();
    // Replaces the match with an empty scene that counts its loads, and must be registered before
    // the load starts.
    Scenes::Register("Game", [this](Object&) { ++matchesLoaded; });
    manager = Find<SceneLoadingManager>();
    manager->LoadGameSceneAsync();
  }

  int matchesLoaded = 0;
  GameDriver game;
  Handle<SceneLoadingManager> manager;
};

TEST_F(Transition, StaysBlackBehindTheSearchUntilTheVersus) {
  // A load is already running, so this call must not start a second one; matchesLoaded stays at 1.
  manager->LoadGameSceneAsync();
  game.WaitForScene("Game");
  EXPECT_TRUE(manager->isLoadingInProgress);
  // Loading ends only after the minimum duration, and the screen stays black even then.
  game.Run(manager->m_minDuration + 0.1f);
  EXPECT_FALSE(manager->isLoadingInProgress);
  EXPECT_TRUE(manager->m_blackness->isVisible());
  EXPECT_EQ(matchesLoaded, 1);

  GameEventManager::VersusAnimStartedEvent();
  EXPECT_FALSE(Find<LoadingScreenSingleton>());
  // Once the versus has started, a cancelled search no longer leads home.
  GameEventManager::CancelLookingForOpponentEvent(true);
  game.Run(1);
  EXPECT_TRUE(manager->m_blackness->isHidden());
  EXPECT_EQ(Scenes::ActiveName(), "Game");
}

TEST_F(Transition, AFailedSearchIsExplainedAtHome) {
  game.WaitForScene("Game");
  GameEventManager::CancelLookingForOpponentEvent(true);
  game.WaitForScene("Home");
  game.Run(1);
  game.AcceptOverlay("trying to find an opponent");
  // The tap works only if neither the blackness nor an overlay still covers the home screen.
  game.Tap("ShopButton");
}

TEST(FadeSprite, AContinuousFadeGoesBackAndForthBetweenItsExactEnds) {
  Stage stage;
  Handle<FadeSprite> fade;
  stage.Show([&](Object& scene) {
    Object& object = scene.AddChild("Pulse");
    object.Add<Image>();
    fade = object.Add<FadeSprite>();
    fade->m_fadeOnAwake = fade->continuous = true;
    fade->minAlpha = 0.25f;
    fade->maxAlpha = 0.7f;
  });
  // A second round is needed, since a fade that runs once each way would pass the first.
  for (int round = 0; round < 2; ++round) {
    stage.RunUntil("it shows", [&] { return fade->isVisible(); });
    stage.RunUntil("it is hidden", [&] { return fade->isHidden(); });
  }
}

}  // namespace
}  // namespace kv
