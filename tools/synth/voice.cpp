/*
 * Turns one layer of a note into samples added to the mix. MixLayer makes a varied copy of the
 * note for each voice of a choir, and a Voice then works through it in blocks. For each block
 * Steer sets pitch, FM depth and filter, after which each frame goes from Oscillate through
 * Filtered and is multiplied by the level. Steer has to run first, since the step and the filter's
 * coefficients start at 0.
 */
#include "synth/voice.h"

#include <algorithm>

namespace kv::synth {
namespace {

// Pitch, filter and envelope move slowly enough to be worked out once for this many frames.
constexpr std::size_t kControlFrames = 16;
// Stays under the limit of half a cycle per frame: at 32000 frames a second, pitch and cutoff stop
// at 14400 Hz. This also keeps the tangent in Tune finite and the reads in Pluck inside the
// string.
constexpr double kMaxCyclesPerFrame = 0.45;
// After this many decay times a note is 78 dB down.
constexpr double kAudibleDecays = 9;

// A decay of 0 means none, so the value stays at 1. Otherwise about 37% is left after `decay`
// seconds.
double Decayed(double time, double decay) {
  return decay > 0 ? std::exp(-time / decay) : 1;
}

// An equal-power fade, so that overlapping swells of noise add up to an even bed.
double Fade(double amount) {
  return std::sin(std::clamp(amount, 0.0, 1.0) * kPi / 2);
}

// A saw whose jump is rounded over two frames, which keeps aliases out.
double SmoothSaw(double phase, double step) {
  const double saw = 2 * phase - 1;
  // The two corrections bring both sides of the jump from 1 to -1 together at 0. With a step of
  // 0.1, phase 0.05 gives -0.9 + 0.25 = -0.65.
  if (phase < step) return saw + std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return saw - std::pow(1 - (1 - phase) / step, 2);
  return saw;
}

// A state-variable filter that stays stable while its cutoff moves.
class Filter {
public:
  struct Output {
    double low, band;
  };

  void Tune(double hertz, double q) {
    slope_ = std::tan(kPi * std::min(hertz / kSampleRate, kMaxCyclesPerFrame));
    damping_ = 1 / q;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  Output Pass(double input) {
    const double band = scale_ * (bandState_ + slope_ * (input - lowState_));
    const double low = lowState_ + slope_ * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    // Multiplying by the damping, 1 / q, holds the band's gain at the cutoff to 1 for any q.
    return {low, band * damping_};
  }

private:
  double slope_ = 0, damping_ = 0, scale_ = 0, bandState_ = 0, lowState_ = 0;
};

class Voice {
public:
  Voice(const Layer& layer, const Note& note, Chance& chance)
      : layer_(layer), note_(note), chance_(chance), rate_(layer.rate) {
    if (layer.voices == 1) return;
    // The members of a choir must not move in step.
    phase_ = chance.Unit();
    rate_ *= std::lerp(0.6, 1.4, chance.Unit());
  }

  void MixInto(Signal& mix) {
    // The extra block carries the last envelope reading past the end, where a finished release has
    // brought the level to 0. A duration of 0.1 s is 3200 frames and gets 201 blocks.
    const std::size_t blocks = FrameCount(Duration()) / kControlFrames + 1;
    std::size_t frame = FrameCount(note_.start);
    mix.resize(std::max(mix.size(), frame + blocks * kControlFrames));
    const double left = note_.gain * Fade((1 - note_.pan) / 2);
    const double right = note_.gain * Fade((1 + note_.pan) / 2);
    double level = 0;
    for (std::size_t block = 1; block <= blocks; ++block) {
      const double time = static_cast<double>(block * kControlFrames) / kSampleRate;
      Steer(time);
      // The envelope is read at the block's end and approached in a straight line, because a level
      // that stepped between blocks would click.
      const double ramp = (Envelope(time) - level) / kControlFrames;
      for (std::size_t i = 0; i < kControlFrames; ++i, ++frame, level += ramp) {
        const double sample = level * Filtered(Oscillate());
        mix[frame].left += sample * left;
        mix[frame].right += sample * right;
      }
    }
  }

private:
  double Duration() const {
    const double held = note_.length + layer_.release;
    return layer_.decay > 0 ? std::min(held, layer_.decay * kAudibleDecays) : held;
  }

  double Wobble(double time) const { return std::sin(2 * kPi * rate_ * time); }

  // Tremolo only lowers the level: at 0.5 it swings between full and half.
  double Envelope(double time) const {
    return layer_.gain * Fade(time / layer_.attack) * Decayed(time, layer_.decay) *
           Fade(1 - (time - note_.length) / layer_.release) *
           (1 - layer_.tremolo * (1 + Wobble(time)) / 2);
  }

  void Steer(double time) {
    // The glide is complete at the note's length and holds through the release. A length of 0 goes
    // straight to 1 and avoids a division by zero. Offsets are in semitones, so they add: a glide
    // of 12 is 6 halfway, a ratio of 1.41.
    const double progress = time < note_.length ? time / note_.length : 1;
    const double offset = note_.glide * progress + layer_.vibrato * Wobble(time) +
                          layer_.bend * Decayed(time, layer_.bendTime);
    const double hertz = note_.frequency * layer_.ratio * SemitonesToRatio(offset);
    step_ = std::min(hertz / kSampleRate, kMaxCyclesPerFrame);
    fmDepth_ = layer_.fmDepth * Decayed(time, layer_.fmDecay);
    const double cutoff = layer_.bandpass > 0 ? layer_.bandpass : layer_.lowpass;
    if (cutoff > 0) filter_.Tune(cutoff * SemitonesToRatio(layer_.sweep * progress), layer_.q);
  }

  double Filtered(double sample) {
    if (layer_.bandpass > 0) return filter_.Pass(sample).band;
    return layer_.lowpass > 0 ? filter_.Pass(sample).low : sample;
  }

  double Oscillate() {
    phase_ += step_;
    // One subtraction is enough, as a step is at most 0.45.
    if (phase_ >= 1) phase_ -= 1;
    switch (layer_.wave) {
      case Wave::Sine:
        return std::sin(2 * kPi * phase_ + Modulation());
      case Wave::Triangle:
        return 4 * std::abs(phase_ - 0.5) - 1;
      case Wave::Saw:
        return SmoothSaw(phase_, step_);
      case Wave::Square:
        // The slopes of two saws half a cycle apart cancel, which leaves -1 in the first half and
        // 1 in the second.
        return SmoothSaw(phase_, step_) - SmoothSaw(std::fmod(phase_ + 0.5, 1), step_);
      case Wave::Noise:
        return chance_.Signed();
      case Wave::Pluck:
        return Pluck();
    }
    return 0;
  }

  double Modulation() {
    if (layer_.fm == 0) return 0;
    fmPhase_ += step_ * layer_.fm;
    return fmDepth_ * std::sin(2 * kPi * fmPhase_);
  }

  // A string: its first cycle is the shape it was pulled into, and each later one is the cycle
  // before, a little smoothed.
  double Pluck() {
    constexpr double kPulledAt = 0.15;
    constexpr double kScrape = 0.15;
    // The place one cycle back in the string. At a step of 0.01 a cycle is 100 frames, so the
    // first 101 samples take the pulled shape. The place is seldom a whole number, hence the
    // interpolation, without which the pitch would be off.
    const double echo = static_cast<double>(string_.size()) - 1 / step_;
    if (echo < 1) {
      const double shape = std::min(phase_ / kPulledAt, (1 - phase_) / (1 - kPulledAt));
      return string_.emplace_back(2 * shape - 1 + kScrape * chance_.Signed());
    }
    const auto at = [this](double position) {
      const auto whole = static_cast<std::size_t>(position);
      return std::lerp(string_[whole], string_[whole + 1], position - std::floor(position));
    };
    // Averaging two points a frame apart weakens high overtones most, so the tone dulls as it
    // rings. The whole history is kept, and a falling pitch can reach further back into it.
    return string_.emplace_back((at(echo - 0.5) + at(echo + 0.5)) / 2);
  }

  const Layer& layer_;
  const Note& note_;
  Chance& chance_;
  double rate_;
  double phase_ = 0, step_ = 0, fmPhase_ = 0, fmDepth_ = 0;
  Filter filter_;
  std::vector<double> string_;
};

}  // namespace

void MixLayer(const Layer& layer, const Note& note, Chance& chance, Signal& mix) {
  for (int voice = 0; voice < layer.voices; ++voice) {
    Note sung = note;
    if (layer.voices > 1) {
      sung.frequency *= SemitonesToRatio(layer.detune * chance.Signed());
      sung.start += layer.stagger * chance.Unit();
      sung.pan = std::lerp(-0.8, 0.8, voice / (layer.voices - 1));
      // Voices out of step add up in power, not amplitude, so four voices get half the gain each.
      sung.gain /= std::sqrt(layer.voices);
    }
    Voice(layer, sung, chance).MixInto(mix);
  }
}

}  // namespace kv::synth
