// A headless engine on a virtual clock, with a finger to work it and eyes to look at it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input/input_event.h"
#include "platform/scene/scenes.h"

namespace kv {

// Any failure that the frame loop catches fails the test, unless ExpectFailure announced it. A
// step that cannot be done throws, which ends the test; the last lines of the log are then shown.
class Stage {
public:
  explicit Stage(std::uint64_t seed = 1);
  virtual ~Stage();

  Engine& GetEngine() { return *engine_; }
  // Moving it without running frames is time spent in the background.
  ManualClock& GetClock() { return clock_; }
  // Destroys the engine with all of its scenes, and makes an empty one.
  void RestartEngine(std::uint64_t seed = 1);

  // Loads a scene made by `build`, and runs its first frame.
  void Show(Builder build);

  void Frames(int count = 1);
  // Runs each frame from now on in place of the bare tick, which it must call: for timing frames,
  // or for showing them in a window.
  using FrameRunner = std::function<void(Engine&)>;
  void RunFramesWith(FrameRunner runner) { frameRunner_ = std::move(runner); }
  void Run(float seconds);
  // `what` completes "Gave up waiting until ...".
  void RunUntil(std::string_view what, const std::function<bool()>& condition,
                float maxSeconds = 30);

  // An active object, by name or by the end of its path; waits for it to appear.
  Object& Widget(std::string_view path);

  // Presses the middle of the widget, once nothing else is on top of it and it has come to rest.
  void Tap(Object& widget);
  void Tap(std::string_view path) { Tap(Widget(path)); }
  // Whether a press in its middle would land on it, or on the button that it is a part of.
  bool CanTap(Object& widget) const;

  void TapAt(Vec2 screen);
  void Press(Vec2 screen);
  void MoveTo(Vec2 screen, int frames = 1);
  void Release();
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  void Type(std::string_view text);
  void PressKey(Key key);

  static Vec2 ScreenPosition(const Object& object);

  // The texts of all labels that show on the screen, covered or not, from the back to the front.
  std::vector<std::string> Texts() const;
  // Whether one of them contains `text`.
  bool Shows(std::string_view text) const;

  // Saves build/screens/NAME.png. A text that is cut off fails the test.
  void Screenshot(std::string_view name);
  void ResizeWindow(Vec2 pixels);

  // The frame loop must catch at least one failure that contains `text` before the test ends.
  void ExpectFailure(std::string text);
  // Or it may.
  void AllowFailure(std::string text);
  const std::vector<std::string>& LogLines() const { return log_; }
  bool HasLogged(std::string_view text) const;

private:
  struct ExpectedFailure {
    std::string text;
    bool seen = false;
  };

  void OnFailure(std::string_view failure);

  ManualClock clock_;
  std::unique_ptr<Engine> engine_;
  FrameRunner frameRunner_;
  std::vector<std::string> log_;
  std::vector<ExpectedFailure> expectedFailures_;
};

}  // namespace kv
