#include "core/transitions/scene_loading_manager.h"

#include <gtest/gtest.h>

#include "core/transitions/fade_sprite.h"
#include "core/transitions/loading_screen_singleton.h"
#include "match/game_event_manager.h"
#include "support/game_driver.h"

namespace kv {
namespace {

class Transition : public testing::Test {
protected:
  Transition() {
    game.ArriveHome();
    Scenes::Register("Game", [this](Object&) { ++matchesLoaded; });
    manager = Find<SceneLoadingManager>();
    manager->LoadGameSceneAsync();
  }

  int matchesLoaded = 0;
  GameDriver game;
  Handle<SceneLoadingManager> manager;
};

TEST_F(Transition, StaysBlackBehindTheSearchUntilTheVersus) {
  manager->LoadGameSceneAsync();
  game.WaitForScene("Game");
  EXPECT_TRUE(manager->isLoadingInProgress);
  game.Run(manager->m_minDuration + 0.1f);
  EXPECT_FALSE(manager->isLoadingInProgress);
  EXPECT_TRUE(manager->m_blackness->isVisible());
  EXPECT_EQ(matchesLoaded, 1);

  GameEventManager::VersusAnimStartedEvent();
  EXPECT_FALSE(Find<LoadingScreenSingleton>());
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
  game.Tap("ShopButton");
}

}  // namespace
}  // namespace kv
