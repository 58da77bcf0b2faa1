// The busiest screens in a real window at 1280x720: every frame whole, from the update to the
// picture on the screen, and the frames that change the scene.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "figures.h"
#include "platform/base/log.h"
#include "platform/sdl/window.h"
#include "platform/system/allocator.h"
#include "tour.h"

// Any exception from the set-up or the tour ends in the handler below and a failing exit code.
int main() try {
  kv::SetUpHeap();  // As the game does.
  using namespace kv::bench;
  // Declared outside the block, so the window outlives the game and the frame callback that
  // presents to it.
  kv::Window window({.title = "Kickvale"});
  {
    kv::bench::BenchGame game;
    // No test is running, so GoogleTest files these failures under its ad hoc result, which is
    // checked once the block has closed. Failures logged while the game is torn down are therefore
    // counted too.
    kv::SetLogListener([](kv::LogLevel, std::string_view line) {
      if (line.starts_with("The key [")) ADD_FAILURE() << line;
    });
    // Runs inside the timed part of RunFrame, so polling input and presenting are in each figure.
    // It is hooked up before the tour is built, so All() also holds the frames of its preparation,
    // which belong to no phase.
    FrameTimes times(game, [&](const kv::DrawList& list) {
      window.PollInput();
      window.Present(list);
    });
    const auto memory = [](const char* where) {
      std::printf("%.0f MB in use %s, %.0f MB at most\n", ResidentMegabytes(), where,
                  PeakMegabytes());
    };
    memory("with the window open");
    Tour tour(game);
    memory("at home");
    tour.VisitCollection(times);
    memory("after the collection");
    tour.VisitChat(times);
    memory("after the chat");
    tour.PlayMatch(times);
    memory("after a match");
    std::printf("%zu frames, %zu of which loaded a scene\n", times.All().size(),
                times.SceneChanges().size());
    for (const auto& [seconds, scene] : times.Longest(6)) {
      std::printf("  a frame of %.0f ms in %s\n", 1000 * seconds, scene.c_str());
    }
    // These names must match the phases that Tour sets; any other gives an empty list.
    for (const char* phase : {"collection", "chat", "match"}) {
      Report(fmt::format("whole_frame_p99_ms_{}", phase), 1000 * Percentile(times.Of(phase), 99));
      Report(fmt::format("frame_cpu_ms_{}", phase), 1000 * Mean(times.ProcessorOf(phase)));
    }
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
