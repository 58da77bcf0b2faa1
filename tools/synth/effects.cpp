/*
 * Adds a room to a mix and measures how loud a mix is. AddReverb sends a bass-reduced copy of each
 * channel through eight parallel echo lines, smears their sum through three all-pass stages in a
 * row, and adds the result to the original signal. HighPass serves both the reverb and Loudness.
 */
#include "synth/effects.h"

#include <algorithm>
#include <array>

namespace kv::synth {
namespace {

// Lengths in frames that share no factor, so that their echoes never line up.
constexpr std::array<std::size_t, 8> kEchoLengths = {809, 877, 937, 1049, 1151, 1249, 1373, 1499};
constexpr std::array<std::size_t, 3> kDiffuserLengths = {401, 163, 59};
constexpr std::size_t kStereoSpread = 24;
constexpr double kWallDamping = 0.35;
constexpr double kDiffusion = 0.6;

// The dry channel's echoes between two walls.
void AddEchoes(const std::vector<double>& dry, std::size_t length, double seconds,
               std::vector<double>& wet) {
  // Each trip through the line loses its share of 60 dB. A line of 0.02 seconds in a room of 1
  // second makes 50 trips, and 0.001^0.02 = 0.871, which multiplied 50 times gives 0.001.
  const double feedback = std::pow(0.001, static_cast<double>(length) / kSampleRate / seconds);
  std::vector<double> line(length);
  double damped = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    double& slot = line[i % length];
    wet[i] += slot / std::sqrt(kEchoLengths.size());
    // Blends in 35% of the previous value, so high tones fade faster than low ones.
    damped = std::lerp(slot, damped, kWallDamping);
    slot = dry[i] + damped * feedback;
  }
}

void Diffuse(std::vector<double>& wet, std::size_t length) {
  std::vector<double> line(length);
  for (std::size_t i = 0; i < wet.size(); ++i) {
    double& slot = line[i % length];
    const double fed = wet[i] + kDiffusion * slot;
    // A single 1 comes out as -0.6 at once, 0.64 after `length` frames and then 0.384: smeared in
    // time, yet equally strong at every frequency.
    wet[i] = slot - kDiffusion * fed;
    slot = fed;
  }
}

}  // namespace

void AddReverb(Signal& signal, double amount, double seconds) {
  constexpr double kDryBassHz = 250;
  signal.resize(signal.size() + FrameCount(seconds));
  Signal send = signal;
  HighPass(send, kDryBassHz);
  for (const auto channel : {&Frame::left, &Frame::right}) {
    // Longer lines on the right keep the two channels' echoes apart.
    const std::size_t spread = channel == &Frame::right ? kStereoSpread : 0;
    std::vector<double> dry;
    for (const Frame& frame : send) dry.push_back(frame.*channel);
    std::vector<double> wet(dry.size());
    for (const std::size_t length : kEchoLengths) AddEchoes(dry, length + spread, seconds, wet);
    for (const std::size_t length : kDiffuserLengths) Diffuse(wet, length + spread);
    for (std::size_t i = 0; i < wet.size(); ++i) signal[i].*channel += amount * wet[i];
  }
}

void HighPass(Signal& signal, double hertz) {
  const double follow = 1 - std::exp(-2 * kPi * hertz / kSampleRate);
  Frame bass;
  for (Frame& frame : signal) {
    bass.left += follow * (frame.left - bass.left);
    bass.right += follow * (frame.right - bass.right);
    frame = {frame.left - bass.left, frame.right - bass.right};
  }
}

double Loudness(Signal signal) {
  constexpr double kBassHz = 150;
  const std::size_t window = FrameCount(0.2);
  HighPass(signal, kBassHz);
  const auto power = [&](std::size_t i) {
    return (signal[i].left * signal[i].left + signal[i].right * signal[i].right) / 2;
  };
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // A running sum: the newest frame comes in and the one that leaves the window goes out.
    energy += power(i) - (i >= window ? power(i - window) : 0);
    most = std::max(most, energy);
  }
  // Divides by the full window even if the signal is shorter, so a steady sound of 0.1 seconds
  // reads 3 dB below one of 0.2. Silence gives minus infinity.
  return 10 * std::log10(most / static_cast<double>(window));
}

double Peak(const Signal& signal) {
  double peak = 0;
  for (const Frame& frame : signal) {
    peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
  }
  return peak;
}

}  // namespace kv::synth
