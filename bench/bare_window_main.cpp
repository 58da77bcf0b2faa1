// The baseline: a bare SDL window with a renderer, as the game opens it, that shows one frame.
#include <SDL.h>

#include "figures.h"

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_Window* window =
      SDL_CreateWindow("Baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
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
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
