// Keeps software GL from holding a whole busy frame's draw calls at once.
#pragma once

#include <optional>

#include <SDL.h>
#include <SDL_opengl.h>

namespace kv {

// Whether the renderer draws with GL that fills its pixels on the processor.
bool IsSoftwareGl(SDL_Renderer& renderer);

// Software GL holds some 64 KB for each draw call until the frame that made it has been drawn, so
// a screen of 600 calls would hold 40 MB. Every so many calls this waits until those before the
// last lot are drawn, which bounds that and leaves the driver the last lot to draw meanwhile.
class DrawPacing {
public:
  // None for a driver that needs no pacing, or one that cannot wait for part of a frame.
  static std::optional<DrawPacing> For(SDL_Renderer& renderer);

  // For each call that the driver is sent on its own: SDL sends a run of calls that draw alike,
  // with the same texture, blending and scissor, as one.
  void Drew();
  // Once the frame is shown, which waits for all of it.
  void EndFrame();

private:
  explicit DrawPacing(SDL_Renderer& renderer);

  SDL_Renderer* renderer_;
  PFNGLFENCESYNCPROC fenceSync_;
  PFNGLCLIENTWAITSYNCPROC clientWaitSync_;
  PFNGLDELETESYNCPROC deleteSync_;
  void(APIENTRY* flush_)();
  GLsync pending_ = nullptr;  // Set when the last lot was sent.
  int calls_ = 0;
};

}  // namespace kv
