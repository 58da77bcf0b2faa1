/*
 * Builds a sound in stages that each work on the same signal: mixing, reverb, rumble filter, cut
 * to length, level. The order matters. Reverb comes before the cut, so whatever it leaves ringing
 * past the end is wrapped or faded too, and levelling comes last because the earlier stages change
 * peak and loudness.
 */
#include "synth/render.h"

#include <algorithm>
#include <stdexcept>

#include "synth/effects.h"
#include "synth/voice.h"

namespace kv::synth {
namespace {

constexpr double kPeakCeilingDb = -1.1;
constexpr double kRumbleHz = 25;
// The part of a one-shot over which whatever still rings is faded out.
constexpr double kFadeShare = 0.2;

void Scale(Frame& frame, double gain) {
  frame = {frame.left * gain, frame.right * gain};
}

Signal MixNotes(const Recipe& recipe) {
  Signal mix(FrameCount(recipe.length));
  // One generator serves the whole mix, so adding or moving a note can change the random draws of
  // those after it.
  Chance chance;
  for (const Note& note : recipe.notes) {
    for (const Layer& layer : recipe.instruments.at(note.instrument)) {
      MixLayer(layer, note, chance, mix);
    }
  }
  return mix;
}

// What rings on past the end sounds over the beginning, as it would in a second round.
void WrapAround(Signal& signal, std::size_t frames) {
  for (std::size_t i = frames; i < signal.size(); ++i) {
    signal[i % frames].left += signal[i].left;
    signal[i % frames].right += signal[i].right;
  }
  signal.resize(frames);
}

void FadeOut(Signal& signal, std::size_t frames) {
  signal.resize(frames);
  const double fadeFrames = kFadeShare * static_cast<double>(frames);
  // Counts back from the last frame, which gets gain 0. One second has 32000 frames, so the last
  // 6400 fade, and the gain is 0.5 at 3200 back.
  for (std::size_t back = 0; static_cast<double>(back) < fadeFrames; ++back) {
    Scale(signal[frames - 1 - back], static_cast<double>(back) / fadeFrames);
  }
}

void Normalise(Signal& signal, const Recipe& recipe) {
  const double peak = Peak(signal);
  if (peak == 0) throw std::runtime_error(recipe.levelPlace + ": the sound is silent");
  const double gainDb = recipe.level - Loudness(signal);
  // A peak of 0.5 (about -6 dB) raised by 6 dB lands about 1.1 dB over the ceiling. For a wanted
  // level of -14 the message then offers -16, rounded down so that it fits.
  const double excessDb = 20 * std::log10(peak) + gainDb - kPeakCeilingDb;
  if (excessDb > 0) {
    const auto highest = static_cast<int>(std::floor(recipe.level - excessDb));
    throw std::runtime_error(recipe.levelPlace + ": the peaks allow a level of at most " +
                             std::to_string(highest));
  }
  const double gain = std::pow(10, gainDb / 20);
  for (Frame& frame : signal) Scale(frame, gain);
}

}  // namespace

Signal Render(const Recipe& recipe) {
  Signal signal = MixNotes(recipe);
  if (recipe.reverb > 0) AddReverb(signal, recipe.reverb, recipe.reverbTime);
  HighPass(signal, kRumbleHz);
  (recipe.loops ? WrapAround : FadeOut)(signal, FrameCount(recipe.length));
  Normalise(signal, recipe);
  return signal;
}

}  // namespace kv::synth
