// Starts the game in a window as a player does, with a user who has been here before, and reports
// how long it took until the home screen could be touched; or as a new player does, and reports
// what the first screen that waits for a tap costs while it waits.
//
//   bench_launch --prepare DIR   makes DIR a profile whose user is past the tutorials
//   bench_launch DIR             launches on it and reports
//   bench_launch --welcome DIR   launches on the new profile DIR, and waits at the welcome
//
// The loading screen waits on purpose: it looks at what is ready only every so often, then lets
// its bar fill. That time is reported apart, as the game's own waits.
#include <optional>

#include "app/game.h"
#include "app/launch.h"
#include "core/overlays/ui_overlay_kvq.h"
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
// The welcome pop-up comes in and settles before it is measured, for this long.
constexpr double kSettlingSeconds = 2;
constexpr double kStillSeconds = 6;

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

// When a press on the play button would first have reached it where it rests. Each frame looks
// where the button is and whether a press there reaches it; once a frame finds it where the one
// before did, the button has come to rest and was touchable since the end of that earlier frame.
class Touchability {
public:
  // Seconds since the spawn at which the play button became touchable, once it is known.
  std::optional<double> Check() {
    std::optional<Seen> seen = Look();
    std::optional<double> since;
    if (seen && last_ && last_->reached && glm::distance(last_->place, seen->place) < 2) {
      since = last_->at;
    }
    last_ = seen;
    return since;
  }

private:
  struct Seen {
    Vec2 place;
    bool reached = false;
    double at = 0;
  };

  static std::optional<Seen> Look() {
    if (Scenes::ActiveName() != "Home") return std::nullopt;
    const Handle<Object> button = FindObject("PlayButton");
    if (!button) return std::nullopt;
    Seen seen{.place = ScreenRect(*button).Center(), .at = bench::SecondsSinceSpawn()};
    const auto hits = RaycastWidgets(seen.place);
    if (hits.empty()) return seen;
    for (Handle<Object> object = hits.front(); object; object = object->Parent()) {
      if (object == button) seen.reached = true;
    }
    return seen;
  }

  std::optional<Seen> last_;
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
  std::optional<double> touchableAt;
  RunInWindow(launch.GetEngine(), launch.GetWindow(), [&] {
    if (!homeLoading && Scenes::ActiveName() == "Home") homeLoading = FrameStart();
    if (const Handle<LoadingManager> loading = Find<LoadingManager>();
        loading && !allReady && loading->GetProgress() >= 1) {
      allReady = Clock::now();
    }
    touchableAt = touchability.Check();
    return touchableAt || bench::SecondsSince(started) > kGiveUpSeconds;
  });
  // On a machine whose window takes longer than the loading screen lasts, it is all over before
  // the first frame is shown, and none of its waits counts.
  if (!allReady) allReady = homeLoading;
  if (!touchableAt || !allReady || !homeLoading) {
    std::fprintf(stderr, "bench_launch: the home screen never became touchable (scene %s)\n",
                 std::string(Scenes::ActiveName()).c_str());
    return EXIT_FAILURE;
  }
  const double waits = std::chrono::duration<double>(*homeLoading - *allReady).count();
  bench::Report("launch_seconds", *touchableAt);
  bench::Report("launch_own_waits_seconds", waits);
  bench::Report("launch_less_waits_seconds", *touchableAt - waits);
  bench::Report("launch_peak_mb", bench::PeakMegabytes());
  Engine::Quit();
  return EXIT_SUCCESS;
}

bool WelcomeWaits() {
  if (Scenes::ActiveName() != "Tutorial") return false;
  return std::ranges::any_of(FindAll<UIOverlayKVQ>(),
                             [](const auto& overlay) { return bool(overlay->btnAccept); });
}

// A new player's first launch, which brings the welcome pop-up of the first match; its frames are
// measured as they come, at their own pace, while it waits for a tap.
int WaitAtWelcome(const std::filesystem::path& folder) {
  const Profile profile(folder);
  LogToFile(profile.LogFile());
  Launch launch(profile, {.window = {.title = "Kickvale"}, .randomSeed = 1});
  const auto started = Clock::now();
  std::optional<Clock::time_point> shown;
  std::optional<Clock::time_point> measuring;
  double processor = 0;
  int frames = 0;
  RunInWindow(launch.GetEngine(), launch.GetWindow(), [&] {
    const auto now = Clock::now();
    if (!shown && WelcomeWaits()) shown = now;
    if (shown && !measuring && now - *shown > std::chrono::duration<double>(kSettlingSeconds)) {
      measuring = now;
      processor = bench::ProcessorSeconds();
    }
    if (measuring) ++frames;
    return (measuring && bench::SecondsSince(*measuring) > kStillSeconds) ||
           bench::SecondsSince(started) > kGiveUpSeconds;
  });
  if (!measuring || !WelcomeWaits()) {
    std::fprintf(stderr, "bench_launch: the welcome pop-up never waited (scene %s)\n",
                 std::string(Scenes::ActiveName()).c_str());
    return EXIT_FAILURE;
  }
  const double used = bench::ProcessorSeconds() - processor;
  bench::Report("still_screen_cores", used / bench::SecondsSince(*measuring));
  bench::Report("still_frame_cpu_ms", 1000 * used / frames);
  Engine::Quit();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) try {
  kv::SetUpHeap();  // As the game does.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 2 && arguments[0] == "--prepare") {
    kv::Prepare(arguments[1]);
    return EXIT_SUCCESS;
  }
  if (arguments.size() == 2 && arguments[0] == "--welcome") return kv::WaitAtWelcome(arguments[1]);
  if (arguments.size() == 1) return kv::LaunchAndWait(arguments[0]);
  std::fputs("usage: bench_launch [--prepare | --welcome] PROFILE_FOLDER\n", stderr);
  return EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "bench_launch: %s\n", failure.what());
  return EXIT_FAILURE;
}
