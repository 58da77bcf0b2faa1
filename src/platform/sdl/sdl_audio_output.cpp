#include "platform/sdl/sdl_audio_output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "platform/base/log.h"

namespace kv {
namespace {

// The format that the clips are made in, so that loading one converts nothing.
constexpr int kSampleRate = 32000;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

constexpr std::size_t kLongestSoundLibraryLine = 512;

// The sound library that SDL falls back on prints every step of a failed search for a card on the
// console. Those lines go to the log instead, beside the one that says the game is silent, but each
// of them only once: with no device SDL searches again every five seconds, on a thread of its own,
// and the same few dozen lines each time would bury the rest of the log.
class SoundLibraryComplaints {
public:
  // Whether the line is new.
  bool Note(std::string line) {
    const std::scoped_lock lock(mutex_);
    return heard_.insert(std::move(line)).second;
  }

private:
  std::mutex mutex_;
  std::set<std::string> heard_;
};

SoundLibraryComplaints complaints;

void LogSoundLibraryLine(const char* file, int line, const char* function, int error,
                         const char* format, ...) {
  std::array<char, kLongestSoundLibraryLine> text{};
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  std::string said = fmt::format("{}:{} ({}): {}{}", file, line, function, text.data(),
                                 error == 0 ? "" : fmt::format(": {}", snd_strerror(error)));
  if (complaints.Note(said)) LogDebug("Sound library, {}", said);
}

bool StartSoundSystem() {
  snd_lib_error_set_handler(&LogSoundLibraryLine);
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

bool OpenDevice() {
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
}

}  // namespace

void SdlAudioOutput::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

SdlAudioOutput::SdlAudioOutput(std::filesystem::path clipFolder)
    : clipFolder_(std::move(clipFolder)),
      started_(StartSoundSystem()),
      open_(started_ && OpenDevice()) {
  if (open_) {
    Mix_AllocateChannels(kChannelCount);
  } else {
    LogWarning("No audio device, so the game is silent: {}", SDL_GetError());
  }
}

// Without a device the sound system stays up until here all the same: stopping it waits for its
// search for devices to wake, which would hold up the start of the game by a tenth of a second.
SdlAudioOutput::~SdlAudioOutput() {
  if (open_) {
    Mix_HaltChannel(kAllChannels);
    clips_.clear();
    Mix_CloseAudio();
  }
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlAudioOutput::Play(std::string_view clip, float volume, bool loop) {
  Mix_Chunk* chunk = open_ ? Load(clip) : nullptr;
  if (!chunk) return VoiceId::None;
  const int channel = Mix_GroupAvailable(kAllChannels);
  if (channel < 0) return VoiceId::None;
  // The volume comes first, or the mixer's thread could play a buffer at the channel's old one.
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? kForever : 0) < 0) return VoiceId::None;
  if (paused_) Mix_Pause(channel);
  return voiceOnChannel_.at(channel) = VoiceId{++voicesStarted_};
}

void SdlAudioOutput::Stop(VoiceId voice) {
  if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

void SdlAudioOutput::SetVolume(VoiceId voice, float volume) {
  if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
}

bool SdlAudioOutput::IsPlaying(VoiceId voice) const {
  const auto channel = ChannelOf(voice);
  return channel && Mix_Playing(*channel) != 0;
}

void SdlAudioOutput::SetMasterVolume(float volume) {
  if (open_) Mix_MasterVolume(MixerVolume(volume));
}

void SdlAudioOutput::SetPaused(bool paused) {
  paused_ = paused;
  if (open_) (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
}

Mix_Chunk* SdlAudioOutput::Load(std::string_view clip) {
  const auto [entry, isNew] = clips_.try_emplace(std::string(clip));
  if (isNew) {
    entry->second.reset(Mix_LoadWAV((clipFolder_ / (entry->first + ".wav")).c_str()));
    if (!entry->second) LogWarning("Cannot load the sound {}: {}", clip, Mix_GetError());
  }
  return entry->second.get();
}

std::optional<int> SdlAudioOutput::ChannelOf(VoiceId voice) const {
  const auto found = std::ranges::find(voiceOnChannel_, voice);
  if (voice == VoiceId::None || found == voiceOnChannel_.end()) return std::nullopt;
  return static_cast<int>(found - voiceOnChannel_.begin());
}

}  // namespace kv
