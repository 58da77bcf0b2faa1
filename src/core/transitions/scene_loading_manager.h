// Carries the user from the home screen into a match, through a black-out and the opponent search.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kv {

class FadeSprite;

class SceneLoadingManager : public Component {
public:
  Handle<FadeSprite> m_blackness;
  float m_minDuration = 1;  // Seconds, from the start of the match scene's load.
  bool isLoadingInProgress = false;

  void OnCreate() override;
  void OnEnable() override;

  // Does nothing while a transition is running.
  void LoadGameSceneAsync();
  static void ExitApp();

private:
  Routine LoadGameScene(std::string sceneName);
  void OnVersusAnimStarted();
  void OnCancelLookingForOpponent(bool error);

  RoutineHandle transition_;
  RoutineHandle fadeOut_;
};

}  // namespace kv
