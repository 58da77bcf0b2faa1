#include "platform/sdl/sdl_audio_output.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/install_folder.h"
#include "platform/base/log.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SdlAudioOutputTest : public testing::Test {
protected:
  SdlAudioOutputTest() {
    SetLogListener([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  ~SdlAudioOutputTest() override { SetLogListener({}); }

  static SdlAudioOutput Open(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    return SdlAudioOutput(AssetFolder() / "sounds");
  }

  std::vector<std::string> log;
};

TEST_F(SdlAudioOutputTest, AStaleVoiceDoesNotTouchTheOneThatTookItsChannel) {
  SdlAudioOutput output = Open("dummy");
  const VoiceId first = output.Play("Versus/wheel", 1, true);
  ASSERT_TRUE(output.IsPlaying(first));
  output.Stop(first);
  const VoiceId second = output.Play("Versus/wheel", 1, true);
  output.Stop(first);
  EXPECT_FALSE(output.IsPlaying(first));
  EXPECT_TRUE(output.IsPlaying(second));
  output.SetPaused(true);
  EXPECT_TRUE(output.IsPlaying(second));
}

TEST_F(SdlAudioOutputTest, AMissingClipIsReportedOnce) {
  SdlAudioOutput output = Open("dummy");
  EXPECT_EQ(output.Play("Home/absent", 1, false), VoiceId::None);
  EXPECT_EQ(output.Play("Home/absent", 1, false), VoiceId::None);
  EXPECT_THAT(log, ElementsAre(HasSubstr("Home/absent")));
}

TEST_F(SdlAudioOutputTest, WithoutADeviceItSaysSoOnceAndStaysSilent) {
  SdlAudioOutput output = Open("absent");
  output.SetMasterVolume(0.5f);
  output.SetPaused(false);
  EXPECT_FALSE(output.IsPlaying(output.Play("Versus/wheel", 1, true)));
  EXPECT_THAT(log, ElementsAre(HasSubstr("No audio device")));
}

// Whether or not the machine has a sound card, the sound library's own complaints stay off the
// console, where they would look like the game's failure.
TEST_F(SdlAudioOutputTest, TheSoundLibraryPrintsNothingOnTheConsole) {
  testing::internal::CaptureStderr();
  { const SdlAudioOutput output = Open("alsa"); }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// SDL looks for a device again every five seconds, and each failed look used to add dozens of the
// sound library's lines to the log.
TEST_F(SdlAudioOutputTest, WithoutADeviceTheSearchForOneStaysOutOfTheLog) {
  const SdlAudioOutput output = Open("alsa");
  if (std::ranges::none_of(log, [](const std::string& line) {
        return line.find("No audio device") != std::string::npos;
      })) {
    GTEST_SKIP() << "this machine has a sound device";
  }
  const std::size_t said = log.size();
  std::this_thread::sleep_for(std::chrono::milliseconds(5500));
  EXPECT_EQ(log.size(), said) << log.back();
}

}  // namespace
}  // namespace kv
