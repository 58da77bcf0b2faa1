#include "app/launch.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/audio/audio.h"
#include "platform/base/install_folder.h"
#include "platform/net/curl_transport.h"
#include "platform/render/read_ahead.h"
#include "platform/scene/camera.h"
#include "platform/scene/scenes.h"
#include "platform/sdl/run_in_window.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/system/device.h"
#include "platform/system/profile.h"
#include "scenes/all_scenes.h"
#include "scenes/core/loading_screen.h"
#include "server/server.h"

namespace kv {
namespace {

std::future<std::unique_ptr<server::Server>> StartEmbedded(const Profile& profile,
                                                           const LaunchOptions& options) {
  if (options.server) return {};
  server::ServerOptions serverOptions{.backend = EmbeddedBackendOptions()};
  serverOptions.backend.databaseFile = profile.DatabaseFile();
  return std::async(std::launch::async, [serverOptions] {
    auto embedded = std::make_unique<server::Server>(serverOptions);
    embedded->Start();
    return embedded;
  });
}

// Waits for the game's own server, whose failure is thrown here.
std::unique_ptr<server::Server> Started(std::future<std::unique_ptr<server::Server>>& starting) {
  return starting.valid() ? starting.get() : nullptr;
}

Connections Connect(const LaunchOptions& options, const server::Server* embedded) {
  const ServerAddress address = embedded
                                    ? ServerAddress::Parse(fmt::format(
                                          "{}:{}", server::ServerOptions().host, embedded->Port()))
                                    : *options.server;
  return {.backendUrl = address.backendUrl,
          .http = MakeCurlTransport(),
          .realtime = MakeUdpLink(address.relayHost, address.relayPort)};
}

// The pixel scale the first frame will likely have, before the window is there to tell: none for
// one that fills the screen. A dense display has more pixels than the nominal size.
float LikelyPixelScale(const WindowOptions& window) {
  if (window.fullScreen) return 0;
  const Vec2 ratio = Vec2(kFirstWindowSize) / Screen::Resolution();
  return std::min(ratio.x, ratio.y);
}

// The window's icon and the first screen's pictures are read while the window is made, and the
// server starts meanwhile. The pictures are also reduced to the size they will likely be drawn at;
// one drawn at another is made again from its own pixels when it is drawn.
bool ReadFirstPictures(const WindowOptions& window) {
  std::vector<Texture> textures{{.picture = LoadPicture(window.icon)}};
  const float pixelScale = LikelyPixelScale(window);
  for (const Sprite& picture : LoadingScreenPictures()) {
    textures.push_back(picture ? Texture::For(picture, pixelScale) : Texture{});
  }
  ReadAhead::Start(textures);
  return true;
}

}  // namespace

// Closes the sound device before the window shuts the media library down.
struct Launch::Speakers {
  Speakers() { Audio::SetOutput(std::make_unique<SdlAudioOutput>(AssetFolder() / "sounds")); }
  ~Speakers() { Audio::SetOutput(nullptr); }
  Speakers(const Speakers&) = delete;
  Speakers& operator=(const Speakers&) = delete;
};

Launch::Launch(const Profile& profile, const LaunchOptions& options)
    : readingAhead_(ReadFirstPictures(options.window)),
      embeddedStarting_(StartEmbedded(profile, options)),
      starting_([this, &profile, &options](const std::stop_token& stop) {
        StartGame(profile, options, stop);
      }),
      window_(options.window) {
  starting_.request_stop();
  starting_.join();
  try {
    if (startFailure_) std::rethrow_exception(startFailure_);
    speakers_ = std::make_unique<Speakers>();
  } catch (...) {
    TakeDownGame();  // As the destructor would, which does not run for a launch that fails.
    throw;
  }
}

// Nothing here draws, plays a sound or reads input, and nothing else touches the game until the
// thread has ended.
void Launch::StartGame(const Profile& profile, const LaunchOptions& options,
                       const std::stop_token& stop) try {
  embedded_ = Started(embeddedStarting_);
  game_.emplace(profile, Connect(options, embedded_.get()));
  engine_.emplace(clock_, options.randomSeed);
  Device::systemLanguage = Device::DetectSystemLanguage();
  game_->Start(*engine_);
  // Only the first scene is started unseen: the next one waits for the window, so that nothing a
  // player should see or hear goes by before there is one.
  RunUnseen(*engine_, stop,
            [] { return Scenes::ActiveName() != kFirstScene || Scenes::IsLoadPending(); });
} catch (...) {
  startFailure_ = std::current_exception();
}

Launch::~Launch() {
  TakeDownGame();
}

// Before the sound and the window, which the members would take down first.
void Launch::TakeDownGame() {
  engine_.reset();
  game_.reset();
}

}  // namespace kv
