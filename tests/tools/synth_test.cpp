/*
 * Checks the synthesiser in two ways: short recipes are rendered in memory for their pitch, level
 * and error messages, and the WAV files in the asset folder are read back and measured. The second
 * way needs the sounds to have been built already.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/base/install_folder.h"
#include "synth/effects.h"
#include "synth/render.h"

namespace kv::synth {
namespace {

Signal Synthesise(const std::string& lines) {
  std::istringstream text("instrument tone\n sine\nend\n" + lines);
  RecipeReader reader;
  reader.Read(text, "test.sound");
  return Render(reader.Finish());
}

// Expects a header of 44 bytes and then 16-bit stereo. A sample of 16384 becomes 0.5, and an
// incomplete last pair is dropped.
Signal ReadWav(const std::filesystem::path& file) {
  constexpr int kHeaderBytes = 44;
  std::ifstream in(file, std::ios::binary);
  in.ignore(kHeaderBytes);
  Signal signal;
  for (std::int16_t pair[2]; in.read(reinterpret_cast<char*>(pair), sizeof pair);) {
    signal.push_back({pair[0] / 32768.0, pair[1] / 32768.0});
  }
  return signal;
}

// The largest jump between neighbouring samples of the left channel in the last 5 milliseconds.
// The signal has to be longer than that, as the first step looks one sample back.
double LargestClosingStep(const Signal& signal) {
  double largest = 0;
  for (std::size_t i = signal.size() - FrameCount(0.005); i < signal.size(); ++i) {
    largest = std::max(largest, std::abs(signal.at(i).left - signal.at(i - 1).left));
  }
  return largest;
}

TEST(Synth, ANoteHasItsPitchAndTheStatedLevel) {
  const Signal signal = Synthesise("length 1\nlevel -20\nplay tone : F#6");
  int cycles = 0;
  for (std::size_t i = 1; i < signal.size(); ++i) {
    // Each rise through zero is one cycle, so over one second the count is the pitch in hertz; F#6
    // is close to 1480.
    cycles += signal[i - 1].left < 0 && signal[i].left >= 0;
  }
  EXPECT_NEAR(cycles, 1480, 2);
  // A level of -20 dB is an RMS of 0.1, and a sine peaks at √2 times its RMS, about 0.141.
  EXPECT_NEAR(Peak(signal), 0.1 * std::sqrt(2), 0.01);
}

TEST(Synth, ABadRecipeNamesItsFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"hum 3", "test.sound:4: unknown statement"},
      {"\nplay tuba : C4", "test.sound:5: unknown instrument"},
      {"play tone gian=2 : C4", "test.sound:4: unknown option 'gian'"},
      {"play tone at=-1 : C4", "test.sound:4: '-1' is not a number"},
      {"play tone : H4", "test.sound:4: 'H4'"},
      {"section a\narrange : a", "test.sound:5: unknown section"},
      {"section a", "test.sound:4: missing 'end'"},
      {"length 1\nlevel -1\nplay tone : C4", "test.sound:5: the peaks allow"},
      {"length 1\nlevel -20\nplay tone at=2 : C4", "test.sound:5: the sound is silent"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Synthesise(bad.first); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(bad.second)));
  }
}

TEST(Synth, EveryBuiltSoundIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
  int sounds = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(AssetFolder() / "sounds")) {
    if (file.path().extension() != ".wav") continue;
    SCOPED_TRACE(file.path().string());
    const Signal signal = ReadWav(file.path());
    ASSERT_FALSE(signal.empty());
    // A peak under -1 dB is one below about 0.891 of full scale.
    EXPECT_LT(20 * std::log10(Peak(signal)), -1);
    EXPECT_THAT(Loudness(signal), testing::AllOf(testing::Gt(-28), testing::Lt(-14)));
    // A one-shot starts and ends at rest, and a loop ends where it starts.
    EXPECT_NEAR(signal.front().left, signal.back().left, LargestClosingStep(signal) + 0.001);
    ++sounds;
  }
  // Without this, a folder with no sounds would pass unchecked.
  EXPECT_GT(sounds, 0);
}

}  // namespace
}  // namespace kv::synth
