// The samples, constants and source of chance that the synthesiser's stages share.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace kv::synth {

constexpr int kSampleRate = 32000;
constexpr double kPi = std::numbers::pi;

struct Frame {
  double left = 0;
  double right = 0;
};

using Signal = std::vector<Frame>;

inline std::size_t FrameCount(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double SemitonesToRatio(double semitones) {
  return std::exp2(semitones / 12);
}

// Gives the same numbers in every run and with every standard library.
class Chance {
public:
  double Unit() { return static_cast<double>(engine_()) / std::minstd_rand::max(); }
  double Signed() { return 2 * Unit() - 1; }

private:
  std::minstd_rand engine_;
};

}  // namespace kv::synth
