// Starts the game in a window as a player does, with a user who has been here before, and reports
// how long it took until the home screen could be touched.
//
//   bench_launch --prepare DIR   makes DIR a profile whose user is past the tutorials
//   bench_launch DIR             launches on it and reports
//
// The loading screen waits on purpose: it looks at what is ready only every so often, then lets
// its bar fill. That time is reported apart, as the game's own waits.
#include <optional>
#include <thread>

#include "app/game.h"
#include "core/start_up/loading_manager.h"
#include "figures.h"
#include "platform/audio/audio.h"
#include "platform/base/install_folder.h"
#include "platform/base/log.h"
#include "platform/data/preferences.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/net/curl_transport.h"
#include "platform/render/draw_list.h"
#include "platform/scene/camera.h"
#include "platform/scene/scenes.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/window.h"
#include "platform/system/allocator.h"
#include "platform/system/device.h"
#include "platform/system/profile.h"
#include "platform/ui/pointer.h"
#include "server/server.h"

namespace kv {
namespace {

using bench::Clock;

constexpr std::array kTutorialsDone{"tutorial_started", "lineup_tutorial_done", "box_tutorial"};
constexpr double kGiveUpSeconds = 60;

void Prepare(const std::filesystem::path& folder) {
  const Profile profile(folder);
  server::BackendOptions options = EmbeddedBackendOptions();
  options.databaseFile = profile.DatabaseFile();
  server::Backend backend(options);
  const std::string reply = backend.Handle("Users", "register",
                                           {{"nombre", "Robin"},
                                            {"deviceuid", profile.DeviceId()},
                                            {"idioma", "en"},
                                            {"tipo_login", "1"}});
  if (!reply.starts_with(R"({"status":0)")) throw std::runtime_error("cannot register: " + reply);
  Preferences::Open(profile.PreferencesFile());
  for (const char* key : kTutorialsDone) Preferences::SetInt(key, 1);
  Preferences::Close();
}

struct Speakers {
  Speakers() { Audio::SetOutput(std::make_unique<SdlAudioOutput>(AssetFolder() / "sounds")); }
  ~Speakers() { Audio::SetOutput(nullptr); }
};

// Whether a press on the play button would reach it, now that it has come to rest.
class Touchability {
public:
  bool Check() {
    if (Scenes::ActiveName() != "Home") return false;
    const Handle<Object> button = FindObject("PlayButton");
    if (!button) return false;
    const Vec2 place = ScreenRect(*button).Center();
    const bool resting = lastPlace_ && glm::distance(*lastPlace_, place) < 2;
    lastPlace_ = place;
    const auto hits = RaycastWidgets(place);
    if (!resting || hits.empty()) return false;
    for (Handle<Object> object = hits.front(); object; object = object->Parent()) {
      if (object == button) return true;
    }
    return false;
  }

private:
  std::optional<Vec2> lastPlace_;
};

int Launch(const std::filesystem::path& folder) {
  const Profile profile(folder);
  LogToFile(profile.LogFile());
  Window window({.title = "Kickvale"});
  const Speakers speakers;
  Device::systemLanguage = Device::DetectSystemLanguage();

  server::ServerOptions serverOptions{.backend = EmbeddedBackendOptions()};
  serverOptions.backend.databaseFile = profile.DatabaseFile();
  server::Server embedded(serverOptions);
  embedded.Start();
  const std::string address = fmt::format("http://{}:{}", serverOptions.host, embedded.Port());
  const Game game(profile, {.backendUrl = address,
                            .http = MakeCurlTransport(),
                            .realtime = MakeUdpLink(serverOptions.host, embedded.Port())});
  const SystemClock clock;
  Engine engine(clock, 1);
  game.Start(engine);

  // The same loop as a player's, which also looks at the screen after each frame.
  DrawList list;
  Touchability touchability;
  const auto started = Clock::now();
  auto due = started;
  std::optional<Clock::time_point> allReady;
  std::optional<Clock::time_point> homeLoading;
  while (!window.WasClosed() && bench::SecondsSince(started) < kGiveUpSeconds) {
    const auto frameStart = Clock::now();
    for (InputEvent& event : window.PollInput()) Input::Push(std::move(event));
    Screen::SetPixelSize(window.PixelSize());
    engine.Tick();
    if (!homeLoading && Scenes::ActiveName() == "Home") homeLoading = frameStart;
    if (const Handle<LoadingManager> loading = Find<LoadingManager>();
        loading && !allReady && loading->GetProgress() >= 1) {
      allReady = Clock::now();
    }
    engine.Draw(list);
    window.Present(list);
    if (touchability.Check()) break;
    due = std::max(due + std::chrono::microseconds(1'000'000 / kFramesPerSecond), Clock::now());
    std::this_thread::sleep_until(due);
  }
  const double touchable = bench::SecondsSinceSpawn();
  if (!allReady || !homeLoading || Scenes::ActiveName() != "Home") {
    std::fprintf(stderr, "bench_launch: the home screen never became touchable (scene %s)\n",
                 std::string(Scenes::ActiveName()).c_str());
    return EXIT_FAILURE;
  }
  const double waits = std::chrono::duration<double>(*homeLoading - *allReady).count();
  bench::Report("launch_seconds", touchable);
  bench::Report("launch_own_waits_seconds", waits);
  bench::Report("launch_less_waits_seconds", touchable - waits);
  bench::Report("launch_peak_mb", bench::PeakMegabytes());
  Engine::Quit();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) try {
  kv::GiveLargeBlocksTheirOwnPages();  // As the game does.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 2 && arguments[0] == "--prepare") {
    kv::Prepare(arguments[1]);
    return EXIT_SUCCESS;
  }
  if (arguments.size() == 1) return kv::Launch(arguments[0]);
  std::fputs("usage: bench_launch [--prepare] PROFILE_FOLDER\n", stderr);
  return EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "bench_launch: %s\n", failure.what());
  return EXIT_FAILURE;
}
