/*
 * Fades two lights against each other: closeLights dims the stage and brings up the spot at a
 * target, and openLights reverses it. ls holds the state that the latest fade is heading for. It
 * both turns away repeated requests and tells an older fade to stop.
 */
#include "match_view/stage/light_manager.h"

#include <cmath>

#include "core/user/config.h"
#include "platform/base/time.h"
#include "platform/effects/light.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"

namespace kv {

namespace {

constexpr float kDimStage = 0.2f;
constexpr float kCloseEnough = 0.01f;

}  // namespace

void LightManager::OnStart() {
  mainLight = GetObject().Child(0);
  smallLight = GetObject().Child(1);
  mainlightComponent = mainLight->GetInChildren<Light>();
  smalllightComponent = smallLight->GetInChildren<Light>();
}

void LightManager::OnUpdate() {
  // Q and W work the lights from the keyboard, with the spot on the origin.
  if (Input::KeyWentDown(Key::Q)) closeLights(Vec3(0));
  if (Input::KeyWentDown(Key::W)) openLights();
}

void LightManager::closeLights(Vec3 target) {
  if (!Config::IsEffectsEnabled() || ls != LightState::opened) return;
  smallLight->SetPosition({target.x, target.y, kSpotDepth});
  // The spot rises from nothing at its new place.
  smalllightComponent->intensity = 0;
  StartRoutine(Fade(LightState::closed, {kDimStage, Light::kFullSpot}));
}

void LightManager::openLights() {
  if (!Config::IsEffectsEnabled() || ls != LightState::closed) return;
  // Starts from the fully closed levels, even when the closing fade hasn't finished.
  SetLevels({kDimStage, Light::kFullSpot});
  StartRoutine(Fade(LightState::opened, {Light::kFullStage, 0}));
}

// A fade that is overtaken jumps to its end, and the new one carries on from there.
Routine LightManager::Fade(LightState state, Levels goal) {
  ls = state;
  // Each step covers a share of the remaining gap: at speed 1 and 60 frames a second, 0.8 shrinks
  // to about 0.787. Such steps only creep towards the goal, so the loop stops within 0.01 of it
  // and the last SetLevels closes the rest.
  while (std::abs(mainlightComponent->intensity - goal.stage) > kCloseEnough && ls == state) {
    const float step = Time::Delta() * animationSpeed;
    SetLevels({Lerp(mainlightComponent->intensity, goal.stage, step),
               Lerp(smalllightComponent->intensity, goal.spot, step)});
    co_await EndOfFrame();
  }
  SetLevels(goal);
}

void LightManager::SetLevels(Levels levels) {
  mainlightComponent->intensity = levels.stage;
  smalllightComponent->intensity = levels.spot;
}

}  // namespace kv
