// The busiest screens in a real window at 1280x720: every frame whole, from the update to the
// picture on the screen, and the frames that change the scene.
#include <gtest/gtest.h>

#include "figures.h"
#include "platform/base/log.h"
#include "platform/sdl/window.h"
#include "tour.h"

int main() try {
  using namespace kv::bench;
  kv::Window window({.title = "Kickvale"});
  {
    kv::GameDriver game;
    kv::SetLogListener([](kv::LogLevel, std::string_view line) {
      if (line.starts_with("The key [")) ADD_FAILURE() << line;
    });
    FrameTimes times(game, [&](const kv::DrawList& list) {
      window.PollInput();
      window.Present(list);
    });
    Tour tour(game);
    tour.VisitCollection(times);
    tour.VisitChat(times);
    tour.PlayMatch(times);
    std::printf("%zu frames, %zu of which loaded a scene\n", times.All().size(),
                times.SceneChanges().size());
    Report("whole_frame_p99_ms", 1000 * Percentile(times.All(), 99));
    Report("whole_frame_max_ms", 1000 * Largest(times.All()));
    Report("scene_change_max_ms", 1000 * Largest(times.SceneChanges()));
    Report("window_peak_mb", PeakMegabytes());
  }
  if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) {
    std::fputs("bench_window: the game reported failures, above\n", stderr);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "bench_window: %s\n", failure.what());
  return EXIT_FAILURE;
}
