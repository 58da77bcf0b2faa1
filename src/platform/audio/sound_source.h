// Plays clips for a scene object. What it plays stops when it is disabled.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace kv {

class SoundSource : public Component {
public:
  explicit SoundSource(std::string clip = {}) : clip(std::move(clip)) {}

  std::string clip;
  bool loop = false;
  bool playOnEnable = false;

  // Starts `clip` from its beginning.
  void Play();
  // Plays another clip over whatever is playing.
  void PlayOneShot(std::string_view oneShot, float volumeScale = 1);
  void Stop();
  bool IsPlaying() const { return Audio::IsPlaying(main_); }

  float Volume() const { return volume_; }
  void SetVolume(float volume);

  void OnEnable() override;
  void OnDisable() override { Stop(); }

private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };

  float volume_ = 1;
  VoiceId main_ = VoiceId::None;
  std::vector<OneShot> oneShots_;
};

// Marks the camera through which a scene is heard. Sound has no direction, so it has no work to do.
class AudioListener : public Component {};

}  // namespace kv
