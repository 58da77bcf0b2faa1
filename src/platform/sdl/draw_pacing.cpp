/*
 * Bounds the draw calls that software GL has outstanding by placing fences within a frame. A pacer
 * exists only if the driver's name matches and all four GL functions were found, so Drew and
 * EndFrame call them unchecked.
 */
#include "platform/sdl/draw_pacing.h"

#include <string_view>

namespace kv {
namespace {

constexpr int kCallsInALot = 50;
constexpr GLuint64 kLongestWaitNanoseconds = 1'000'000'000;

template <typename Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

bool IsSoftwareGl(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  if (std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = Find<GetString>("glGetString");
  const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  const std::string_view driver = name ? name : "";
  return driver.find("llvmpipe") != std::string_view::npos ||
         driver.find("softpipe") != std::string_view::npos;
}

std::optional<DrawPacing> DrawPacing::For(SDL_Renderer& renderer) {
  if (!IsSoftwareGl(renderer)) return std::nullopt;
  DrawPacing pacing(renderer);
  if (!pacing.fenceSync_ || !pacing.clientWaitSync_ || !pacing.deleteSync_ || !pacing.flush_) {
    return std::nullopt;
  }
  return pacing;
}

DrawPacing::DrawPacing(SDL_Renderer& renderer)
    : renderer_(&renderer),
      fenceSync_(Find<PFNGLFENCESYNCPROC>("glFenceSync")),
      clientWaitSync_(Find<PFNGLCLIENTWAITSYNCPROC>("glClientWaitSync")),
      deleteSync_(Find<PFNGLDELETESYNCPROC>("glDeleteSync")),
      flush_(Find<void(APIENTRY*)()>("glFlush")) {}

void DrawPacing::Drew() {
  // Call 50 only places a fence. Call 100 places another and waits for the first 50, and call 150
  // waits for the first 100.
  if (++calls_ % kCallsInALot != 0) return;
  // SDL keeps calls back until it is told to send them.
  SDL_RenderFlush(renderer_);
  const GLsync sent = fenceSync_(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // The later wait passes no flush flag, so the new fence has to be sent to the driver here.
  flush_();
  if (pending_) {
    // Gives up after one second and carries on, so a stalled driver cannot hang the frame.
    clientWaitSync_(pending_, 0, kLongestWaitNanoseconds);
    deleteSync_(pending_);
  }
  pending_ = sent;
}

void DrawPacing::EndFrame() {
  // Frees the fence that no later call will wait for; counting starts over with each frame.
  if (pending_) deleteSync_(pending_);
  pending_ = nullptr;
  calls_ = 0;
}

}  // namespace kv
