// Plays the WAV files of a folder on the system's sound device, or nothing if there is none.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_output.h"

struct Mix_Chunk;

namespace kv {

// The mixer is process-wide, so only one of these may exist at a time.
class SdlAudioOutput final : public AudioOutput {
public:
  explicit SdlAudioOutput(std::filesystem::path clipFolder);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  VoiceId Play(std::string_view clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetMasterVolume(float volume) override;
  void SetPaused(bool paused) override;

private:
  static constexpr int kChannelCount = 32;

  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };

  Mix_Chunk* Load(std::string_view clip);
  std::optional<int> ChannelOf(VoiceId voice) const;

  std::filesystem::path clipFolder_;
  // A clip that failed to load stays here as null, so that it is reported once.
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> clips_;
  std::array<VoiceId, kChannelCount> voiceOnChannel_{};
  std::uint64_t voicesStarted_ = 0;
  bool started_ = false;
  bool open_ = false;
  bool paused_ = false;
};

}  // namespace kv
