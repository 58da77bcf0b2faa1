/*
 * Collects four ready flags on the start-up screen and leaves the scene once all are set. Event
 * handlers and the Facebook callback set the flags; CheckReadyToGoHome polls them and has
 * ShowProgress animate the bar after each change. OnGetDataDidFinish decides loadHome, which then
 * picks between the home scene and registering a nameless user, whose RegisterDidFinish event
 * loads the tutorial. LerpKeeper runs alongside and has no influence on this.
 */
#include "core/start_up/loading_manager.h"

#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/events/loading_event_manager.h"
#include "core/services/services.h"
#include "core/social/facebook_facade.h"
#include "core/transitions/scene_names.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/data/preferences.h"
#include "platform/scene/scenes.h"
#include "platform/system/device.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace kv {
namespace {

constexpr float kPollSeconds = 0.2f;
constexpr float kBarSeconds = 0.3f;
constexpr float kSlideSeconds = 15;
constexpr float kSlideTarget = -5;
constexpr float kSlideStop = 0.025f;

const char* Word(bool flag) {
  return flag ? "True" : "False";
}

}  // namespace

void LoadingManager::OnEnable() {
  Listen(LoadingEventManager::GetDataDidFinish, &LoadingManager::OnGetDataDidFinish);
  Listen(LoadingEventManager::ImageLoadingDidFinish, &LoadingManager::OnImageLoadingDidFinish);
  Listen(LoadingEventManager::RegisterDidFinish, &LoadingManager::OnRegisterDidFinish);
}

void LoadingManager::OnStart() {
  Preferences::SetInt("didShowSlotsWindow", 0);
  Services::instance->getURL();
  FacebookFacade::Init(Bind(this, &LoadingManager::OnFacebookInit));
  StartRoutine(CheckReadyToGoHome());
  // CheckReadyToGoHome uses this but is started first; it gets there only after a wait, when this
  // is set.
  service = Find<Services>();
  StartRoutine(LerpKeeper());
  progressText->text = "0%";
  Time::SetTargetFrameRate(kFramesPerSecond);
}

float LoadingManager::GetProgress() const {
  // Each flag adds a quarter, so three make 0.75. Quarters are exact in a float, which lets
  // callers compare the result with == and with 1.
  return 0.25f *
         static_cast<float>(isPhotonReady + isFacebookReady + isServicesReady + isImagesReady);
}

void LoadingManager::OnGetDataDidFinish(bool hasUser) {
  isServicesReady = true;
  // A started tutorial or a known name is enough to stop being a newcomer. A newcomer is
  // registered even when hasUser is true.
  const bool isNewcomer = Preferences::GetInt("tutorial_started") <= 0 && User::name.empty();
  loadHome = hasUser && !isNewcomer;
  // The game is playable without the real-time service, so start-up does not wait for it.
  isPhotonReady = true;
  if (!Config::isOfflineMode) AreaLinks::Call(AreaLinks::startRealtime);
}

void LoadingManager::OnRegisterDidFinish() {
  EventManager::SceneLoadingStartedEvent();
  Scenes::Load(kTutorialScene);
}

void LoadingManager::OnFacebookInit() {
  isFacebookReady = true;
  FacebookFacade::Activate();
}

Routine LoadingManager::CheckReadyToGoHome() {
  while (GetProgress() < 1) {
    co_await Seconds(kPollSeconds);
    ShowProgress();
  }
  // While the bar fills, so that the home screen's first frame need not read them.
  if (loadHome) Scenes::ReadPicturesAhead("Home");
  // Lasts as long as one bar animation, so the last step can be seen before the scene changes.
  co_await Seconds(kBarSeconds);
  if (loadHome) {
    Scenes::Load("Home");
  } else {
    service->registerNewUser("", Config::GetLanguageISO(Device::systemLanguage));
  }
}

void LoadingManager::ShowProgress() {
  const float progress = GetProgress();
  // The initial 0.025 equals no multiple of a quarter, so the first poll gets past this even with
  // no flag set.
  if (progress == targetProgress_) return;
  LogInfo("Loading: #isPhotonReady {} #isFacebookReady {} #isServicesReady {} #isImagesReady {}",
          Word(isPhotonReady), Word(isFacebookReady), Word(isServicesReady), Word(isImagesReady));
  // Puts the bar where the running animation was heading before that is cut short. The new routine
  // reads targetProgress_ as its starting point, so the old value must stay until the routine has
  // started.
  progressBarSlider->SetValue(targetProgress_);
  barAnimation_.Stop();
  barAnimation_ = StartRoutine(UpdateProgressBar(progress));
  targetProgress_ = progress;
}

Routine LoadingManager::UpdateProgressBar(float progress) {
  const float from = targetProgress_;
  const float startedAt = Time::Now();
  for (float done = 0; done < 1;) {
    done = (Time::Now() - startedAt) / kBarSeconds;
    progressBarSlider->SetValue(Lerp(from, progress, done));
    progressText->text = fmt::format("{}%", static_cast<int>(progressBarSlider->Value() * 100));
    co_await NextFrame();
  }
}

Routine LoadingManager::LerpKeeper() {
  Vec3 position = keeper->LocalPosition();
  const float from = position.x;
  const float startedAt = Time::Now();
  for (float done = 0; done < 1;) {
    done = (Time::Now() - startedAt) / kSlideSeconds;
    // The target lies beyond the stop, so the keeper halts before the time is up: from x = 5 it
    // would be at 0 after 7.5 seconds, but is held at 0.025.
    position.x = std::max(kSlideStop, Lerp(from, kSlideTarget, done));
    keeper->SetLocalPosition(position);
    co_await NextFrame();
  }
}

}  // namespace kv
