// Without a window: the work of one frame on the busiest screens, and whole matches one after
// another, for their speed and for what memory they leave behind.
#include <functional>

#include <gtest/gtest.h>

#include "figures.h"
#include "platform/base/log.h"
#include "platform/system/allocator.h"
#include "tour.h"

namespace kv::bench {
namespace {

constexpr int kMatches = 50;
constexpr int kSettledMatch = 5;   // Growth is measured from here on.
constexpr int kTimedMatches = 10;  // Headless: without draw lists.

// A long run would otherwise keep every line. A text whose key is missing still fails.
void KeepOnlyMissingTexts() {
  SetLogListener([](LogLevel, std::string_view line) {
    if (line.starts_with("The key [")) ADD_FAILURE() << line;
  });
}

void TimeBusyScreens(GameDriver& game, Tour& tour) {
  FrameTimes times(game, {});
  tour.VisitCollection(times);
  tour.VisitChat(times);
  tour.PlayMatch(times);
  std::printf("chat rows %d\n", tour.ChatRowsSeen());
  for (const char* phase : {"collection", "chat", "match"}) {
    Report(fmt::format("frame_work_p99_ms_{}", phase), 1000 * Percentile(times.Of(phase), 99));
    Report(fmt::format("frame_work_max_ms_{}", phase), 1000 * Largest(times.Of(phase)));
  }
}

// Plays matches from home to home, and gives how many times faster than real time they ran.
double PlayMatches(GameDriver& game, Tour& tour, int count, const std::function<void(int)>& after) {
  double played = 0;
  double took = 0;
  for (int match = 1; match <= count; ++match) {
    const double from = game.GetClock().Seconds();
    const auto start = Clock::now();
    tour.PlayPlainMatch(match);
    took += SecondsSince(start);
    played += game.GetClock().Seconds() - from;
    after(match);
  }
  Report("match_seconds", played / count);
  return played / took;
}

// With every frame's draw list built, as a window would show it, so that what the pictures and
// texts keep counts too.
void MeasureGrowth(GameDriver& game, Tour& tour) {
  FrameTimes drawn(game, {});
  drawn.KeepNoTimes();
  double settled = 0;
  const double speed = PlayMatches(game, tour, kMatches, [&](int match) {
    if (match == kSettledMatch) settled = ResidentMegabytes();
  });
  const double last = ResidentMegabytes();
  Report("match_times_real_time_drawn", speed);
  Report("memory_growth_percent", 100 * (last - settled) / settled);
  Report("memory_after_match_5_mb", settled);
  Report("memory_after_match_50_mb", last);
}

}  // namespace
}  // namespace kv::bench

int main() try {
  kv::SetUpHeap();  // As the game does.
  {
    kv::bench::BenchGame game;
    kv::bench::KeepOnlyMissingTexts();
    kv::bench::Tour tour(game);
    kv::bench::TimeBusyScreens(game, tour);
    kv::bench::MeasureGrowth(game, tour);
    kv::bench::Report("match_times_real_time",
                      kv::bench::PlayMatches(game, tour, kv::bench::kTimedMatches, [](int) {}));
  }
  if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) {
    std::fputs("bench_headless: the game reported failures, above\n", stderr);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "bench_headless: %s\n", failure.what());
  return EXIT_FAILURE;
}
