#include "platform/audio/audio.h"

#include <algorithm>
#include <utility>

namespace kv {
namespace {

std::unique_ptr<AudioOutput> currentOutput;
float masterVolume = 1;
bool allPaused = false;

float Clamped(float volume) {
  return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
  currentOutput = std::move(output);
  SetMasterVolume(masterVolume);
  SetPaused(allPaused);
}

VoiceId Audio::Play(std::string_view clip, float volume, bool loop) {
  if (!currentOutput || clip.empty()) return VoiceId::None;
  return currentOutput->Play(clip, Clamped(volume), loop);
}

void Audio::Stop(VoiceId voice) {
  if (IsPlaying(voice)) currentOutput->Stop(voice);
}

void Audio::SetVolume(VoiceId voice, float volume) {
  if (IsPlaying(voice)) currentOutput->SetVolume(voice, Clamped(volume));
}

bool Audio::IsPlaying(VoiceId voice) {
  return currentOutput && voice != VoiceId::None && currentOutput->IsPlaying(voice);
}

void Audio::SetMasterVolume(float volume) {
  masterVolume = Clamped(volume);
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
