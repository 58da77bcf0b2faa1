// Walks the busiest screens in a real window and has the display take its own picture of the
// screen at chosen frames, so that two builds can be shown to draw alike: the walk repeats exactly.
//
//   bench_captures FOLDER   saves FOLDER/PHASE_FRAME.png, with ImageMagick's `import`
#include <filesystem>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/sdl/window.h"
#include "platform/system/allocator.h"
#include "tour.h"

namespace {

// Counted within each phase: frames in the middle of a scroll, of a turn and of the effects.
const std::set<int> kCaptured{40, 75, 150, 230, 400, 700, 1100, 1600, 2200, 2900, 3500};

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2) {
    std::fputs("usage: bench_captures FOLDER\n", stderr);
    return EXIT_FAILURE;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  kv::SetUpHeap();  // As the game does.
  kv::Window window({.title = "Kickvale"});
  kv::bench::BenchGame game;
  kv::SetLogListener([](kv::LogLevel, std::string_view) {});
  std::map<std::string, int> frames;
  int failures = 0;
  kv::bench::FrameTimes* timesSeen = nullptr;
  kv::bench::FrameTimes times(game, [&](const kv::DrawList& list) {
    window.PollInput();
    window.Present(list);
    const std::string& phase = timesSeen ? timesSeen->Phase() : "";
    if (phase.empty() || !kCaptured.contains(++frames[phase])) return;
    const std::string file = (folder / fmt::format("{}_{}.png", phase, frames[phase])).string();
    if (std::system(fmt::format("import -window root '{}'", file).c_str()) != 0) ++failures;
  });
  timesSeen = &times;
  kv::bench::Tour tour(game);
  tour.VisitCollection(times);
  tour.VisitChat(times);
  tour.PlayMatch(times);
  if (failures != 0) {
    std::fprintf(stderr, "bench_captures: %d captures failed\n", failures);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "bench_captures: %s\n", failure.what());
  return EXIT_FAILURE;
}
