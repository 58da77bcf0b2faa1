// The baseline: a bare SDL window with a renderer, as the game opens it, that shows one frame.
// Given a number of seconds it then also shows one full-window picture 30 times a second for that
// long, as the least that a game's frames can cost, and reports the processor time that took.
#include <thread>

#include <SDL.h>

#include "figures.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFramesPerSecond = 30;

// A picture with something in every pixel, sent to the graphics card once.
SDL_Texture* MakePicture(SDL_Renderer* renderer) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  if (!texture) return nullptr;
  std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      pixels[static_cast<std::size_t>(y) * kWidth + x] =
          0xFF000000u | static_cast<Uint32>(x * 255 / kWidth) << 16 |
          static_cast<Uint32>(y * 255 / kHeight) << 8 | 0x40u;
    }
  }
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
  return texture;
}

// Frames at 30 a second, each the picture copied to the whole window.
void ShowFrames(SDL_Renderer* renderer, double seconds) {
  SDL_Texture* picture = MakePicture(renderer);
  if (!picture) return;
  using kv::bench::Clock;
  std::vector<double> frames;
  const auto start = Clock::now();
  const double processor = kv::bench::ProcessorSeconds();
  auto due = start;
  while (kv::bench::SecondsSince(start) < seconds) {
    const auto frameStart = Clock::now();
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    frames.push_back(kv::bench::SecondsSince(frameStart));
    due += std::chrono::microseconds(1'000'000 / kFramesPerSecond);
    std::this_thread::sleep_until(due);
  }
  const double took = kv::bench::SecondsSince(start);
  const double used = kv::bench::ProcessorSeconds() - processor;
  kv::bench::Report("bare_frames_cores", used / took);
  kv::bench::Report("bare_frame_cpu_ms", 1000 * used / static_cast<double>(frames.size()));
  kv::bench::Report("bare_frame_p99_ms", 1000 * kv::bench::Percentile(frames, 99));
  SDL_DestroyTexture(picture);
}

}  // namespace

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_Window* window =
      SDL_CreateWindow("Baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_ShowWindow(window);
  for (SDL_Event event; SDL_PollEvent(&event);) {
  }
  SDL_SetRenderDrawColor(renderer, 0, 90, 40, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const double ready = kv::bench::SecondsSinceSpawn();

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::printf("renderer %s\n", info.name);
  kv::bench::Report("bare_window_seconds", ready);
  kv::bench::Report("bare_window_peak_mb", kv::bench::PeakMegabytes());
  if (argc == 2) ShowFrames(renderer, std::strtod(argv[1], nullptr));
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
