/*
 * Drives a real SDL window on the dummy video driver, so that opening, input, pausing and drawing
 * can be tested without a display. Input tests push SDL events into the queue and look at what the
 * window or the engine makes of them. The last test runs an engine with no window at all and stops
 * it from another thread. Environment variables and the target frame rate belong to the whole
 * process, so the helper sets the driver each time and the rate is put back.
 */
#include "platform/sdl/window.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL.h>

#include "platform/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/read_ahead.h"
#include "platform/sdl/run_in_window.h"

namespace kv {
namespace {

using Kind = InputEvent::Kind;

// SDL_PushEvent returns 1 only when the event was queued; 0 means that a filter dropped it. The
// assertion leaves only this helper, not the test that called it.
void Push(SDL_Event event) {
  ASSERT_EQ(SDL_PushEvent(&event), 1);
}

void PushKey(SDL_Keycode code, bool repeat = false, Uint16 modifiers = 0) {
  Push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code, .mod = modifiers}}});
}

Window OpenUnseenWindow() {
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // An earlier window's choice would win.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  return Window({});
}

TEST(Window, WithoutADisplayItSaysSoRatherThanRunUnseen) {
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
  const auto refuses = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display"));
  EXPECT_THAT([] { Window({}); }, refuses);
  // A display that is named but cannot be opened must be refused in the same words as none at all.
  setenv("DISPLAY", "nonsense", 1);
  EXPECT_THAT([] { Window({}); }, refuses);
}

TEST(Window, TheFirstOneFitsTheDisplayItOpensOn) {
  // 1366x740 gets 1152x648 although 1280x720 would just fit, so a near fit is not enough. On
  // 640x480 the window still takes the full width.
  const std::pair<glm::ivec2, glm::ivec2> cases[] = {
      {{2560, 1440}, {1280, 720}}, {{1920, 1080}, {1280, 720}}, {{1366, 740}, {1152, 648}},
      {{1024, 768}, {960, 540}},   {{1024, 600}, {854, 480}},   {{640, 480}, {640, 360}}};
  for (const auto& [usable, size] : cases) {
    EXPECT_EQ(FirstWindowSizeWithin(usable), size) << usable.x << "x" << usable.y;
  }
  // The display that shows nothing is 1024x768.
  EXPECT_EQ(OpenUnseenWindow().PixelSize(), Vec2(960, 540));
}

TEST(Window, InputArrivesInLogicalPixelsAndKeys) {
  Window window = OpenUnseenWindow();
  DrawList list;
  list.Begin({450, 270}, 2);  // Leaves 30 pixels at either side of a window 960 wide.
  window.Present(list);
  // Empties the queue of what opening the window put there, so that the count below covers only
  // the events pushed here.
  window.PollInput();

  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 240, .y = 20}});
  PushKey(SDLK_ESCAPE);
  PushKey(SDLK_ESCAPE, true);
  SDL_SetClipboardText("Zoë");
  PushKey(SDLK_v, false, KMOD_LCTRL);
  Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});

  const std::vector<InputEvent> input = window.PollInput();
  // Seven events go in and four come out: the right button, the repeated Escape and nothing else
  // drop out, while Ctrl+V arrives as the clipboard's text.
  ASSERT_EQ(input.size(), 4u);
  // x is (240 - 30) / 2 = 105. y counts from the bottom in logical pixels: 270 - 20 / 2 = 260.
  EXPECT_EQ(std::pair(input[0].kind, input[0].position),
            std::pair(Kind::PointerDown, Vec2(105, 260)));
  EXPECT_EQ(std::pair(input[1].kind, input[1].key), std::pair(Kind::KeyDown, Key::Back));
  EXPECT_EQ(input[2].text, "Zoë");
  EXPECT_EQ(input[3].kind, Kind::PointerCancel) << "losing the focus lets go of the pointer";
}

TEST(Window, MinimisingPausesButLosingFocusDoesNotAndClosingEndsTheLoop) {
  Window window = OpenUnseenWindow();
  ManualClock clock;
  Engine engine(clock, 1);
  const std::array changes{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                           SDL_WINDOWEVENT_RESTORED};
  std::vector<bool> paused;
  engine.AddPump([&] {
    const std::size_t frame = paused.size();
    paused.push_back(engine.IsPaused());
    if (frame >= changes.size()) return Push({.type = SDL_QUIT});
    Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(changes.at(frame))}});
  });
  RunInWindow(engine, window);
  // An event pushed in one frame shows in the next: minimising, pushed in the second, pauses the
  // third. The quit pushed in the fourth still lets a fifth run.
  EXPECT_THAT(paused, testing::ElementsAre(false, false, true, false, false));
}

// Pictures read ahead for the next screen go to the graphics card while frames have time to spare;
// drawing in memory has no card, and reads them itself.
TEST(Window, DrawingInMemoryLeavesThePicturesReadAheadToIt) {
  Window window = OpenUnseenWindow();
  const Sprite logo = RequirePicture("Kit/Logo");
  ReadAhead::Start({logo});
  bool read = false;
  // The assignment sets read, and its negation returns false, which declines the picture; it must
  // still be there for Take at the end.
  const auto noticeRead = [&](const Picture&) { return !(read = true); };
  // Reading happens in the background, so this polls with 1 ms pauses and gives up after 2000
  // tries instead of hanging.
  for (int attempt = 0; attempt < 2000 && !read; ++attempt) {
    if (!ReadAhead::TakeAnyRead(noticeRead))
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(read);
  DrawList list;
  list.Begin({600, 360}, 1);
  window.Present(list);
  EXPECT_TRUE(ReadAhead::Take(*logo));
}

// The first frames run while the window is made: paced, until they are done or told to stop, and
// a stop does not wait for the next frame.
TEST(Window, UnseenFramesRunUntilDoneAndStopAtOnce) {
  ManualClock clock;
  Engine engine(clock, 1);
  int frames = 0;
  engine.AddPump([&] { ++frames; });
  RunUnseen(engine, {}, [&] { return frames == 3; });
  EXPECT_EQ(frames, 3);

  const int rate = Time::TargetFrameRate();
  // At one frame a second, a stop that waited for the next frame would take about 1000 ms and
  // break the 900 ms limit below.
  Time::SetTargetFrameRate(1);
  std::stop_source stopping;
  const auto started = std::chrono::steady_clock::now();
  std::jthread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stopping.request_stop();
  });
  RunUnseen(engine, stopping.get_token(), [] { return false; });
  Time::SetTargetFrameRate(rate);
  // The pump is still attached and counts on from 3.
  EXPECT_EQ(frames, 4) << "one frame, then the wait for the next is cut short";
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900));
}

}  // namespace
}  // namespace kv
