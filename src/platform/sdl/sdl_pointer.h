// Owning pointers to SDL's objects.
#pragma once

#include <memory>

#include <SDL.h>

namespace kv {

// The pointer's type picks the overload, so one stateless deleter serves all these types, and
// SdlPointer of any other class fails to compile where it would be destroyed.
struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  // For text that SDL allocated itself.
  void operator()(char* text) const { SDL_free(text); }
};

template <typename T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

}  // namespace kv
