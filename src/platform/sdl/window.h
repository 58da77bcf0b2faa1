// The game's window: it shows frames at its real pixel size and reports what the player does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input/input_event.h"

namespace kv {

class DrawList;

// The nominal size a window opens at when it does not fill the screen, on a display that has room.
inline constexpr glm::ivec2 kFirstWindowSize{1280, 720};

// The largest of the usual sizes, 16:9 from kFirstWindowSize down, that leaves room in `usable`
// (the display less its panels) for the window's frame and title bar.
glm::ivec2 FirstWindowSizeWithin(glm::ivec2 usable);

struct WindowOptions {
  std::string title;
  std::string icon = "Kit/AppIcon";  // A picture's path.
  bool fullScreen = false;
};

class Window {
public:
  // Throws, with one line fit for the player, when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();

  // What happened since the last call. It also brings the two states below up to date.
  std::vector<InputEvent> PollInput();
  bool IsMinimised() const;
  bool WasClosed() const;

  // In real pixels, of which a dense display has more than the window's nominal size.
  Vec2 PixelSize() const;

  void KeepDisplayAwake(bool awake);

  // Shows the frame in the middle of the window. Pointer events are relative to the last frame.
  void Present(const DrawList& list);

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kv
