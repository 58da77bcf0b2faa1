/*
 * Runs the move into a match as one routine: fade to black, load the search scene, add the match
 * scene to it, then wait out a minimum time. The versus event removes the search screen and lifts
 * the blackness, while a cancellation stops the routine and returns home. Both routine handles are
 * kept so that a later step can stop an earlier one.
 */
#include "core/transitions/scene_loading_manager.h"

#include "core/events/game_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/transitions/fade_sprite.h"
#include "core/transitions/loading_screen_singleton.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/audio/sound_source.h"
#include "platform/base/time.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"

namespace kv {

void SceneLoadingManager::OnCreate() {
  // LoadGameScene replaces the scene while it runs, so its owner has to outlive the old one.
  GetObject().KeepAcrossScenes();
}

void SceneLoadingManager::OnEnable() {
  Listen(GameEventManager::VersusAnimStarted, &SceneLoadingManager::OnVersusAnimStarted);
  Listen(GameEventManager::CancelLookingForOpponent,
         &SceneLoadingManager::OnCancelLookingForOpponent);
}

void SceneLoadingManager::LoadGameSceneAsync() {
  if (std::exchange(isLoadingInProgress, true)) return;
  transition_ = StartRoutine(LoadGameScene("Game"));
}

void SceneLoadingManager::ExitApp() {
  Engine::Quit();
}

Routine SceneLoadingManager::LoadGameScene(std::string sceneName) {
  // A fade-out still running would pull the same alpha down while FadeIn raises it.
  fadeOut_.Stop();
  co_await m_blackness->FadeIn();
  const auto search = Scenes::Load("LoadingScreen");
  co_await WaitFor(search);
  const float endsAt = Time::Now() + m_minDuration;
  const auto match = Scenes::LoadAdditive(sceneName);
  co_await WaitFor(match);
  // The versus sequence may have removed the search screen already.
  if (const Handle<Object> camera = FindObject("LookingForOpponentCamera")) {
    camera->Get<AudioListener>()->SetEnabled(false);
  }
  // With a minimum of 1 second and a load of 0.4, this waits the remaining 0.6; a slower load adds
  // no wait.
  if (Time::Now() < endsAt) co_await Seconds(endsAt - Time::Now());
  isLoadingInProgress = false;
}

void SceneLoadingManager::OnVersusAnimStarted() {
  const Handle<LoadingScreenSingleton> screen = Find<LoadingScreenSingleton>();
  if (!screen) return;
  screen->GetObject().Destroy();
  fadeOut_ = StartRoutine(m_blackness->FadeOut());
}

void SceneLoadingManager::OnCancelLookingForOpponent(bool error) {
  // The flag is cleared once the match scene is in, yet the search screen may still be up, so
  // either one makes a cancellation valid. With neither, the event is ignored.
  if (!isLoadingInProgress && !Find<LoadingScreenSingleton>()) return;
  // Or the match scene could still be added, to the home screen.
  transition_.Stop();
  // The stopped routine no longer reaches its own reset, and without this the next
  // LoadGameSceneAsync would do nothing.
  isLoadingInProgress = false;
  fadeOut_ = StartRoutine(m_blackness->FadeOut());
  Scenes::Load("Home");
  if (!error) return;
  UIOverlayManager::CreateDisconnectedOverlay(I18NDictionary::Get(
      "error", "find_opponent",
      "Something went wrong while trying to find an opponent. Please try again."));
}

}  // namespace kv
