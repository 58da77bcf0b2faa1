// Notes the clips that the game plays, for as long as it lives, and fails a clip that is not built.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_output.h"
#include "platform/base/install_folder.h"

namespace kv {

class HeardSounds {
public:
  HeardSounds() { Audio::SetOutput(std::make_unique<Ear>(clips_, loops_)); }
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

  // A one-shot is over as soon as it has been heard; a loop plays until it is stopped.
  bool IsLooping(std::string_view clip) const {
    return std::ranges::find(loops_, clip, &Loops::value_type::second) != loops_.end();
  }

private:
  using Loops = std::map<VoiceId, std::string>;

  struct Ear : AudioOutput {
    Ear(std::vector<std::string>& clips, Loops& loops) : clips(clips), loops(loops) {}
    VoiceId Play(std::string_view clip, float, bool loop) override {
      const std::string file = std::string(clip) + ".wav";
      EXPECT_TRUE(std::filesystem::exists(AssetFolder() / "sounds" / file)) << file;
      clips.emplace_back(clip);
      const VoiceId voice{++played};
      if (loop) loops.emplace(voice, clip);
      return voice;
    }
    void Stop(VoiceId voice) override { loops.erase(voice); }
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override { return loops.contains(voice); }
    void SetMasterVolume(float) override {}
    void SetPaused(bool) override {}

    std::vector<std::string>& clips;
    Loops& loops;
    std::uint64_t played = 0;
  };

  std::vector<std::string> clips_;
  Loops loops_;
};

}  // namespace kv
