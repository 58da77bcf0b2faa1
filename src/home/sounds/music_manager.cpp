/*
 * Moves the theme's volume in answer to section, match and scene events. Every request goes
 * through FadeTo, which stops the running routine before it starts the next, so one fade at a time
 * writes the volume and a new one sets off from wherever the last had got to. mysoundState holds
 * the latest target, which keeps a return to the home section from restarting a fade to full
 * volume.
 */
#include "home/sounds/music_manager.h"

#include "core/events/event_manager.h"
#include "core/events/game_event_manager.h"
#include "core/sections/menu_section.h"
#include "core/transitions/scene_names.h"
#include "core/user/config.h"
#include "platform/audio/sound_source.h"
#include "platform/base/time.h"
#include "platform/scene/scene_events.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

// perSecond is in units of volume: closing from 1 to 0 at a third per second takes three seconds,
// and dropping from 1 to 0.5 at 1 takes half a second.
struct Fade {
  float volume;
  float perSecond;
};

Fade FadeOf(MusicManager::SoundState state) {
  if (state == MusicManager::SoundState::Open) return {1, 1};
  if (state == MusicManager::SoundState::HalfOpen) return {0.5f, 1};
  return {0, 1.0f / 3};
}

}  // namespace

void MusicManager::OnEnable() {
  Listen(EventManager::SectionLoaded, &MusicManager::OnSectionLoaded);
  Listen(GameEventManager::VersusAnimStarted, &MusicManager::soundClose);
  Listen(GameEventManager::SearchOppenent, &MusicManager::soundHalfOpen);
  Listen(SceneEvents::Loaded, &MusicManager::OnSceneLoaded);
}

void MusicManager::OnSceneLoaded() {
  // These two matches begin without the versus animation.
  if (IsReplayScene() || IsActiveScene(kTutorialScene)) soundClose();
}

void MusicManager::OnSectionLoaded(MenuSection& section) {
  if (section.GetObject().name == "Home" && mysoundState != SoundState::Open) soundOpen();
}

void MusicManager::soundOpen() {
  if (!Config::soundEnabled) return;
  if (!mySource->IsPlaying()) mySource->Play();
  FadeTo(SoundState::Open);
}

void MusicManager::soundHalfOpen() {
  if (Config::soundEnabled) FadeTo(SoundState::HalfOpen);
}

void MusicManager::FadeTo(SoundState state) {
  myCoroutine.Stop();
  myCoroutine = StartRoutine(myUpdate(state));
}

Routine MusicManager::myUpdate(SoundState soundState) {
  mysoundState = soundState;
  const Fade fade = FadeOf(soundState);
  while (Config::soundEnabled && mySource->Volume() != fade.volume) {
    const float step = Time::Delta() * fade.perSecond;
    const float volume = mySource->Volume();
    // Clamping the target to one step around the current volume moves either way and never
    // overshoots. With a target of 0 and a step of 0.05, 0.9 becomes 0.85 and 0.03 becomes exactly
    // 0, which the comparison in the loop needs to end.
    mySource->SetVolume(std::clamp(fade.volume, volume - step, volume + step));
    co_await EndOfFrame();
  }
  // Switching the music off during a fade leaves the loop early and stops the source here. A
  // half-open theme plays on.
  if (!Config::soundEnabled || soundState == SoundState::Close) mySource->Stop();
}

}  // namespace kv
