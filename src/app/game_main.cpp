// kickvale: the game in a window, with a server of its own unless it is given one.
#include <cstdio>
#include <random>

#include "app/game.h"
#include "app/options.h"
#include "home/settings_pop_up_manager.h"
#include "match/image_search.h"
#include "platform/audio/audio.h"
#include "platform/base/install_folder.h"
#include "platform/base/log.h"
#include "platform/data/preferences.h"
#include "platform/engine.h"
#include "platform/net/curl_transport.h"
#include "platform/sdl/run_in_window.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/window.h"
#include "platform/system/allocator.h"
#include "platform/system/device.h"
#include "platform/system/profile.h"
#include "server/server.h"

namespace kv {
namespace {

// Closes the sound device before the window shuts the media library down.
struct Speakers {
  Speakers() { Audio::SetOutput(std::make_unique<SdlAudioOutput>(AssetFolder() / "sounds")); }
  ~Speakers() { Audio::SetOutput(nullptr); }
};

ServerAddress StartEmbedded(std::optional<server::Server>& embedded, const Profile& profile) {
  server::ServerOptions options{.backend = EmbeddedBackendOptions()};
  options.backend.databaseFile = profile.DatabaseFile();
  embedded.emplace(options).Start();
  return ServerAddress::Parse(fmt::format("{}:{}", options.host, embedded->Port()));
}

void Play(const Options& options) {
  const Profile profile(options.profileFolder.empty() ? Profile::DefaultFolder()
                                                      : options.profileFolder);
  LogToFile(profile.LogFile());
  ImageSearch::address = options.imageSearchAddress;
  ImageSearch::key = options.imageSearchKey;
  SettingsPopUpManager::supportAddress = options.supportAddress;
  Window window({.title = "Kickvale", .fullScreen = options.fullScreen});
  const Speakers speakers;
  Device::systemLanguage = Device::DetectSystemLanguage();

  std::optional<server::Server> embedded;
  const ServerAddress address = options.server ? *options.server : StartEmbedded(embedded, profile);
  const Game game(profile, {.backendUrl = address.backendUrl,
                            .http = MakeCurlTransport(),
                            .realtime = MakeUdpLink(address.relayHost, address.relayPort)});
  // The game goes on with fresh preferences, but the player should know where the old ones went.
  if (!Preferences::Problem().empty()) {
    std::fprintf(stderr, "kickvale: %s\n", Preferences::Problem().c_str());
  }
  const SystemClock clock;
  Engine engine(clock, std::random_device()());
  game.Start(engine);
  RunInWindow(engine, window);
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) try {
  kv::GiveLargeBlocksTheirOwnPages();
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
