// Notes the clips that the game plays, for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_output.h"

namespace kv {

class HeardSounds {
public:
  HeardSounds() { Audio::SetOutput(std::make_unique<Ear>(clips_)); }
  HeardSounds(const HeardSounds&) = delete;
  HeardSounds& operator=(const HeardSounds&) = delete;
  ~HeardSounds() { Audio::SetOutput(nullptr); }

  // Those under `folder` since the last call, without the folder; all of them when it is empty.
  std::vector<std::string> Take(std::string_view folder) {
    std::vector<std::string> taken;
    for (const std::string& clip : std::exchange(clips_, {})) {
      if (clip.starts_with(folder))
        taken.push_back(clip.substr(folder.empty() ? 0 : folder.size() + 1));
    }
    return taken;
  }

private:
  struct Ear : AudioOutput {
    explicit Ear(std::vector<std::string>& clips) : clips(clips) {}
    VoiceId Play(std::string_view clip, float, bool) override {
      clips.emplace_back(clip);
      return VoiceId::None;
    }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId) const override { return false; }
    void SetMasterVolume(float) override {}
    void SetPaused(bool) override {}

    std::vector<std::string>& clips;
  };

  std::vector<std::string> clips_;
};

}  // namespace kv
