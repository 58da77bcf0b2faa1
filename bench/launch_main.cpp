// Starts the game in a window as a player does, with a user who has been here before, and reports
// how long it took until the home screen could be touched.
//
//   bench_launch --prepare DIR   makes DIR a profile whose user is past the tutorials
//   bench_launch DIR             launches on it and reports
//
// The loading screen waits on purpose: it looks at what is ready only every so often, then lets
// its bar fill. That time is reported apart, as the game's own waits.
#include <optional>

#include "app/game.h"
#include "app/launch.h"
#include "core/start_up/loading_manager.h"
#include "figures.h"
#include "platform/base/log.h"
#include "platform/data/preferences.h"
#include "platform/scene/camera.h"
#include "platform/scene/scenes.h"
#include "platform/sdl/run_in_window.h"
#include "platform/system/allocator.h"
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

// When the frame that has just run began.
Clock::time_point FrameStart() {
  const double since = Time::RealNow() - Time::RealFrameStart();
  return Clock::now() -
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(since));
}

int LaunchAndWait(const std::filesystem::path& folder) {
  const Profile profile(folder);
  LogToFile(profile.LogFile());
  Launch launch(profile, {.window = {.title = "Kickvale"}, .randomSeed = 1});

  // The player's own loop, which also looks at the screen after each frame.
  Touchability touchability;
  const auto started = Clock::now();
  std::optional<Clock::time_point> allReady;
  std::optional<Clock::time_point> homeLoading;
  bool touchable = false;
  RunInWindow(launch.GetEngine(), launch.GetWindow(), [&] {
    if (!homeLoading && Scenes::ActiveName() == "Home") homeLoading = FrameStart();
    if (const Handle<LoadingManager> loading = Find<LoadingManager>();
        loading && !allReady && loading->GetProgress() >= 1) {
      allReady = Clock::now();
    }
    touchable = touchability.Check();
    return touchable || bench::SecondsSince(started) > kGiveUpSeconds;
  });
  const double touchableAt = bench::SecondsSinceSpawn();
  if (!touchable || !allReady || !homeLoading) {
    std::fprintf(stderr, "bench_launch: the home screen never became touchable (scene %s)\n",
                 std::string(Scenes::ActiveName()).c_str());
    return EXIT_FAILURE;
  }
  const double waits = std::chrono::duration<double>(*homeLoading - *allReady).count();
  bench::Report("launch_seconds", touchableAt);
  bench::Report("launch_own_waits_seconds", waits);
  bench::Report("launch_less_waits_seconds", touchableAt - waits);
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
  if (arguments.size() == 1) return kv::LaunchAndWait(arguments[0]);
  std::fputs("usage: bench_launch [--prepare] PROFILE_FOLDER\n", stderr);
  return EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "bench_launch: %s\n", failure.what());
  return EXIT_FAILURE;
}
