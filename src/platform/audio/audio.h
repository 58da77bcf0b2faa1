// The process's sound: passes calls on to the output, and is silent until it is given one.
#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/audio_output.h"

namespace kv {

// Volumes are clamped to 0..1.
class Audio {
public:
  // Null closes the present output; do so before the program ends.
  static void SetOutput(std::unique_ptr<AudioOutput> output);

  static VoiceId Play(std::string_view clip, float volume = 1, bool loop = false);
  static void Stop(VoiceId voice);
  static void SetVolume(VoiceId voice, float volume);
  static bool IsPlaying(VoiceId voice);

  static void SetMasterVolume(float volume);
  static float MasterVolume();
  static void SetPaused(bool paused);
};

}  // namespace kv
