#include "platform/sdl/window.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "platform/base/time.h"
#include "platform/sdl/input_translation.h"
#include "platform/sdl/presenter.h"

namespace kv {
namespace {

constexpr glm::ivec2 kSmallestSize{640, 360};
// What a window manager's frame and title bar may take, which the usable bounds leave in.
constexpr glm::ivec2 kFrameAllowance{32, 64};
constexpr std::array<glm::ivec2, 6> kFirstSizes{
    {kFirstWindowSize, {1152, 648}, {1024, 576}, {960, 540}, {854, 480}, kSmallestSize}};
// A frame that has taken less than this gets ready for the frames to come until then, or a little
// past: half a frame at 30 a second.
constexpr std::chrono::duration<double> kPreparingUntil = std::chrono::milliseconds(16);

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value != '\0';
}

// A display named by a bare name lies in the runtime folder; without one the compositor's library
// would print a complaint of its own beside ours.
bool CanReachWayland() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  if (!display || *display == '\0') return false;
  return *display == '/' || IsSet("XDG_RUNTIME_DIR");
}

// Left to itself SDL would fall back to a driver that shows nothing, and the game would run unseen.
void ChooseVideoDriver() {
#if defined(__linux__) && !defined(__ANDROID__)
  if (IsSet("SDL_VIDEODRIVER")) return;
  const bool x11 = IsSet("DISPLAY");
  const bool wayland = CanReachWayland();
  if (!x11 && !wayland) {
    throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
#endif
}

struct VideoSystem {
  VideoSystem() {
    ChooseVideoDriver();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(fmt::format("There is no display: {}", SDL_GetError()));
    }
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Pixel Straightened(Pixel pixel) {
  const unsigned alpha = std::max(AlphaOf(pixel), 1u);
  return PackPixel(RedOf(pixel) * 255 / alpha, GreenOf(pixel) * 255 / alpha,
                   BlueOf(pixel) * 255 / alpha, AlphaOf(pixel));
}

void SetIcon(SDL_Window& window, const Picture& picture) {
  Bitmap icon = *PixelsOf(picture);
  std::ranges::transform(icon.pixels, icon.pixels.begin(), Straightened);
  const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.size.x, icon.size.y, 32,
      icon.size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(&window, surface.get());
}

// Without a window manager nothing would enlarge a full-screen window, and it would show a corner.
// A window wider than a small display would have both its sides cut off.
glm::ivec2 FirstSize(const WindowOptions& options) {
  SDL_DisplayMode desktop{};
  if (options.fullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    return {desktop.w, desktop.h};
  }
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kFirstWindowSize;
  return FirstWindowSizeWithin({usable.w, usable.h});
}

SdlPointer<SDL_Window> OpenWindow(const WindowOptions& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const glm::ivec2 size = FirstSize(options);
  SdlPointer<SDL_Window> window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                 SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
  if (!window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  return window;
}

}  // namespace

glm::ivec2 FirstWindowSizeWithin(glm::ivec2 usable) {
  const glm::ivec2 room = usable - kFrameAllowance;
  const auto fits = std::ranges::find_if(
      kFirstSizes, [room](glm::ivec2 size) { return size.x <= room.x && size.y <= room.y; });
  return fits == kFirstSizes.end() ? kSmallestSize : *fits;
}

struct Window::State {
  explicit State(const WindowOptions& options) : window(OpenWindow(options)), presenter(*window) {}

  Vec2 ToLogical(Vec2 point) const {
    glm::ivec2 nominalSize(1);
    SDL_GetWindowSize(window.get(), &nominalSize.x, &nominalSize.y);
    const Vec2 pixel = point * Vec2(presenter.OutputSize()) / Vec2(nominalSize);
    const Vec2 fromUpperLeft = (pixel - Vec2(frameCorner)) / pixelScale;
    return {fromUpperLeft.x, screenHeight - fromUpperLeft.y};
  }

  void Note(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed = true;
    if (event.type == SDL_RENDER_DEVICE_RESET) presenter.ForgetTextures();
    if (event.type != SDL_WINDOWEVENT) return;
    const Uint8 change = event.window.event;
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SHOWN ||
        change == SDL_WINDOWEVENT_SIZE_CHANGED || change == SDL_WINDOWEVENT_RESTORED) {
      presenter.RedrawWhole();
    }
    if (change == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
      minimised = false;
  }

  VideoSystem video;
  SdlPointer<SDL_Window> window;
  Presenter presenter;
  bool minimised = false;
  bool closed = false;

  // Where the last frame lies in the window.
  glm::ivec2 frameCorner{0};
  float pixelScale = 1;
  float screenHeight = kFirstWindowSize.y;
};

// The window is dressed last, because making its renderer may replace it with a new one.
Window::Window(const WindowOptions& options) : state_(std::make_unique<State>(options)) {
  SDL_Window& window = *state_->window;
  SDL_SetWindowMinimumSize(&window, kSmallestSize.x, kSmallestSize.y);
  if (const Sprite icon = LoadPicture(options.icon)) SetIcon(window, *icon);
  SDL_ShowWindow(&window);
}

Window::~Window() = default;

std::vector<InputEvent> Window::PollInput() {
  const auto toLogical = [this](Vec2 point) { return state_->ToLogical(point); };
  std::vector<InputEvent> input;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    state_->Note(event);
    if (auto translated = TranslateInput(event, toLogical)) input.push_back(std::move(*translated));
  }
  return input;
}

bool Window::IsMinimised() const {
  return state_->minimised;
}

bool Window::WasClosed() const {
  return state_->closed;
}

Vec2 Window::PixelSize() const {
  return glm::max(state_->presenter.OutputSize(), 1);
}

void Window::KeepDisplayAwake(bool awake) {
  awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Present(const DrawList& list) {
  state_->frameCorner = (state_->presenter.OutputSize() - list.PixelSize()) / 2;
  state_->pixelScale = list.PixelScale();
  state_->screenHeight = list.ScreenSize().y;
  state_->presenter.Present(list, state_->frameCorner);
  const std::chrono::duration<double> spent(Time::RealNow() - Time::RealFrameStart());
  if (spent < kPreparingUntil) {
    state_->presenter.PrepareAhead(
        list.PixelScale(),
        std::chrono::duration_cast<std::chrono::microseconds>(kPreparingUntil - spent));
  }
}

}  // namespace kv
