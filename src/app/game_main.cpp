// kickvale: the game in a window, with a server of its own unless it is given one.
#include <cstdio>
#include <random>

#include "app/launch.h"
#include "app/options.h"
#include "home/settings_pop_up_manager.h"
#include "match/image_search.h"
#include "platform/base/log.h"
#include "platform/data/preferences.h"
#include "platform/sdl/run_in_window.h"
#include "platform/system/allocator.h"
#include "platform/system/profile.h"

namespace kv {
namespace {

void Play(const Options& options) {
  const Profile profile(options.profileFolder.empty() ? Profile::DefaultFolder()
                                                      : options.profileFolder);
  LogToFile(profile.LogFile());
  ImageSearch::address = options.imageSearchAddress;
  ImageSearch::key = options.imageSearchKey;
  SettingsPopUpManager::supportAddress = options.supportAddress;
  Launch launch(profile, {.window = {.title = "Kickvale", .fullScreen = options.fullScreen},
                          .server = options.server,
                          .randomSeed = std::random_device()()});
  // The game goes on with fresh preferences, but the player should know where the old ones went.
  if (!Preferences::Problem().empty()) {
    std::fprintf(stderr, "kickvale: %s\n", Preferences::Problem().c_str());
  }
  RunInWindow(launch.GetEngine(), launch.GetWindow());
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) try {
  kv::SetUpHeap();
  const kv::Options options = kv::Options::Parse(argc, argv);
  if (options.answer.empty()) {
    kv::Play(options);
  } else {
    std::fputs(options.answer.c_str(), stdout);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "kickvale: %s\n", failure.what());
  return EXIT_FAILURE;
}
