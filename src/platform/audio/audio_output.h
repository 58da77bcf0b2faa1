// Where sound goes: a device, or a recorder in a test.
#pragma once

#include <cstdint>
#include <string_view>

namespace kv {

// One playing of a clip. Ids are never reused, so that of a finished voice is harmless.
enum class VoiceId : std::uint64_t { None = 0 };

// Clips are named by path without extension ("Match/goal"); volumes run from 0 to 1.
class AudioOutput {
public:
  virtual ~AudioOutput() = default;

  // VoiceId::None when the clip cannot be played.
  virtual VoiceId Play(std::string_view clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // A paused voice counts as playing.
  virtual bool IsPlaying(VoiceId voice) const = 0;

  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace kv
