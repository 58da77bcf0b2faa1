/*
 * Plays one main clip and overlapping one-shots while the component is running, and keeps their
 * voices so that a later stop or volume change reaches them all.
 */
#include "platform/audio/sound_source.h"

namespace kv {

void SoundSource::Play() {
  if (!IsRunning() || clip.empty()) return;
  Audio::Stop(main_);
  main_ = Audio::Play(clip, volume_, loop);
}

void SoundSource::PlayOneShot(std::string_view oneShot, float volumeScale) {
  if (!IsRunning() || oneShot.empty()) return;
  // Drops finished voices, so the list does not grow with every shot.
  std::erase_if(oneShots_, [](const OneShot& shot) { return !Audio::IsPlaying(shot.voice); });
  oneShots_.push_back({Audio::Play(oneShot, volume_ * volumeScale), volumeScale});
}

void SoundSource::Stop() {
  Audio::Stop(std::exchange(main_, VoiceId::None));
  for (const OneShot& shot : std::exchange(oneShots_, {})) Audio::Stop(shot.voice);
}

void SoundSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  Audio::SetVolume(main_, volume_);
  // Each shot keeps its own scale: 0.5 under a source volume of 0.8 plays at 0.4.
  for (const OneShot& shot : oneShots_) Audio::SetVolume(shot.voice, volume_ * shot.volumeScale);
}

void SoundSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace kv
