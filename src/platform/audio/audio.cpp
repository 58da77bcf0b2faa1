/*
 * Passes sound calls on to one output shared by the whole process, and does nothing while there is
 * none. Master volume and pause are also remembered here, so they can be set before an output
 * exists and carry over to the next one. Calls on a voice go through IsPlaying, which filters out
 * a missing output, VoiceId::None and finished voices.
 */
#include "platform/audio/audio.h"

#include <utility>

#include "platform/base/math.h"

namespace kv {
namespace {

std::unique_ptr<AudioOutput> currentOutput;
float masterVolume = 1;
bool allPaused = false;

}  // namespace

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
  currentOutput = std::move(output);
  // Hands the remembered settings to the new output; with a null one, both calls only store them
  // again.
  SetMasterVolume(masterVolume);
  SetPaused(allPaused);
}

VoiceId Audio::Play(std::string_view clip, float volume, bool loop) {
  if (!currentOutput || clip.empty()) return VoiceId::None;
  return currentOutput->Play(clip, Clamp01(volume), loop);
}

void Audio::Stop(VoiceId voice) {
  if (IsPlaying(voice)) currentOutput->Stop(voice);
}

void Audio::SetVolume(VoiceId voice, float volume) {
  if (IsPlaying(voice)) currentOutput->SetVolume(voice, Clamp01(volume));
}

bool Audio::IsPlaying(VoiceId voice) {
  return currentOutput && voice != VoiceId::None && currentOutput->IsPlaying(voice);
}

void Audio::SetMasterVolume(float volume) {
  masterVolume = Clamp01(volume);
  if (currentOutput) currentOutput->SetMasterVolume(masterVolume);
}

float Audio::MasterVolume() {
  return masterVolume;
}

void Audio::SetPaused(bool paused) {
  allPaused = paused;
  if (currentOutput) currentOutput->SetPaused(paused);
}

}  // namespace kv
