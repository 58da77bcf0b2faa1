// Runs the start-up screen: waits for everything the game needs, then goes home or registers.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Label;
class Services;
class Slider;

class LoadingManager : public Component {
public:
  static inline Handle<Services> service;

  Handle<Slider> progressBarSlider;
  Handle<Label> progressText;
  Handle<Object> keeper;

  bool isPhotonReady = false;
  bool isFacebookReady = false;
  bool isServicesReady = false;
  bool isImagesReady = false;
  bool loadHome = false;  // Otherwise a new user is registered.

  void OnEnable() override;
  void OnStart() override;

  void SetPhotonReady(bool ready) { isPhotonReady = ready; }
  float GetProgress() const;

private:
  void OnGetDataDidFinish(bool hasUser);
  void OnImageLoadingDidFinish() { isImagesReady = true; }
  void OnRegisterDidFinish();
  void OnFacebookInit();

  Routine CheckReadyToGoHome();
  void ShowProgress();
  Routine UpdateProgressBar(float progress);
  Routine LerpKeeper();

  RoutineHandle barAnimation_;
  float targetProgress_ = 0.025f;
};

}  // namespace kv
