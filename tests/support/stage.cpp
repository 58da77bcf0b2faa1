/*
 * Drives an engine one frame at a time on a virtual clock, and turns what goes wrong into test
 * failures. Input is pushed as an event and followed by a frame, in which the engine can act on
 * it. Waiting is polling: RunUntil runs frames until a condition holds or virtual time runs out,
 * and then throws. Two listeners feed the log and the list of expected failures for as long as the
 * stage lives, and its destructor settles both.
 */
#include "support/stage.h"

#include <iostream>

#include <gtest/gtest.h>

#include "platform/base/install_folder.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/render/screenshot.h"
#include "platform/scene/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"

namespace kv {
namespace {

constexpr std::size_t kLogLinesShown = 25;
constexpr std::size_t kLogLineLength = 240;
constexpr float kSecondsToAppear = 10;
// A widget that moves less than this in a frame, in pixels, is at rest; it may be pulsing.
constexpr float kRestingStep = 2;

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A label counts if it has text, is not fully transparent and has its middle inside both its clip
// and the screen. One that is scrolled half out therefore drops out as soon as its middle leaves.
// The order is that of StackVisuals.
std::vector<const Label*> VisibleLabels() {
  std::vector<const Label*> labels;
  const Rect screen{{0, 0}, Screen::Size()};
  for (const auto& [visual, order, appearance] : StackVisuals()) {
    const auto* label = dynamic_cast<const Label*>(visual);
    if (!label || label->text.empty() || appearance.opacity * label->color.a <= 0) continue;
    const Rect bounds = appearance.projection.ScreenBounds(appearance.rect);
    const Rect window = appearance.clip.value_or(screen).Intersection(screen);
    if (appearance.projection.Magnification() > 0 && window.Contains(bounds.Center())) {
      labels.push_back(label);
    }
  }
  return labels;
}

std::string TopWidgetAt(Vec2 screen) {
  const auto hits = RaycastWidgets(screen);
  return hits.empty() ? "nothing that takes presses" : hits.front()->Path();
}

}  // namespace

// The listeners come before the engine, so that what it logs or fails at while starting is caught
// too.
Stage::Stage(std::uint64_t seed) {
  SetLogListener([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
  SetFailureListener([this](std::string_view failure) { OnFailure(failure); });
  Screen::SetPixelSize(kDesignSize);
  RestartEngine(seed);
}

Stage::~Stage() {
  // The engine goes while the listeners still stand, so a failure during its destruction is still
  // recorded and can still meet an expectation. The listeners capture `this` and have to be
  // cleared before the members are gone.
  engine_.reset();
  SetLogListener({});
  SetFailureListener({});
  for (const auto& [text, seen] : expectedFailures_) {
    EXPECT_TRUE(seen) << "No caught failure said: " << text;
  }
  // An exception that ends the test may not be recorded as a failure yet while the stack unwinds,
  // hence the second condition.
  if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
  std::cerr << "The log ended with:\n";
  // Taking the smaller number off keeps the unsigned start from wrapping: 10 lines start at 0, and
  // 100 lines at 75.
  for (auto i = log_.size() - std::min(log_.size(), kLogLinesShown); i < log_.size(); ++i) {
    std::cerr << "  " << log_[i].substr(0, kLogLineLength) << '\n';
  }
}

void Stage::RestartEngine(std::uint64_t seed) {
  // Assigning alone would build the new engine while the old one is still alive.
  engine_.reset();
  engine_ = std::make_unique<Engine>(clock_, seed);
}

// Marks the first entry whose text the failure contains. A failure that fits none is reported and
// becomes an entry itself.
void Stage::OnFailure(std::string_view failure) {
  for (auto& [text, seen] : expectedFailures_) {
    if (!Contains(failure, text)) continue;
    seen = true;
    return;
  }
  // Once is enough for a failure that repeats in every frame.
  expectedFailures_.push_back({std::string(failure), true});
  ADD_FAILURE() << failure;
}

void Stage::ExpectFailure(std::string text) {
  expectedFailures_.push_back({std::move(text)});
}

void Stage::AllowFailure(std::string text) {
  // Counts as seen from the start, so the destructor does not ask for it.
  expectedFailures_.push_back({.text = std::move(text), .seen = true});
}

bool Stage::HasLogged(std::string_view text) const {
  return std::ranges::any_of(log_, [&](const std::string& line) { return Contains(line, text); });
}

void Stage::Show(Builder build) {
  Scenes::Register("Stage", std::move(build));
  Scenes::Load("Stage");
  Frames();
}

void Stage::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // Time moves before the frame runs, so each frame finds the clock one step further on.
    clock_.Advance(1.0 / kFramesPerSecond);
    if (frameRunner_) {
      frameRunner_(*engine_);
    } else {
      engine_->Tick();
    }
  }
}

// Rounds to whole frames; less than half a frame runs none.
void Stage::Run(float seconds) {
  Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Stage::RunUntil(std::string_view what, const std::function<bool()>& condition,
                     float maxSeconds) {
  // The deadline is in virtual seconds, so a slow machine does not shorten the wait. The condition
  // is looked at before the first frame and once more after the last, so one that already holds
  // costs no time.
  const double deadline = clock_.Seconds() + maxSeconds;
  while (!condition()) {
    if (clock_.Seconds() >= deadline) {
      throw std::runtime_error(
          fmt::format("Gave up waiting until {}, in scene {}", what, Scenes::ActiveName()));
    }
    Frames();
  }
}

Object& Stage::Widget(std::string_view path) {
  RunUntil(
      fmt::format("{} is there", path), [&] { return static_cast<bool>(FindObject(path)); },
      kSecondsToAppear);
  return *FindObject(path);
}

Vec2 Stage::ScreenPosition(const Object& object) {
  return ScreenRect(object).Center();
}

// The topmost hit at the widget's middle decides. It may be the nearest pointer target at or above
// the widget, as for a label on a button, or the widget itself or something inside it.
bool Stage::CanTap(Object& widget) const {
  const Vec2 place = ScreenPosition(widget);
  const auto hits = RaycastWidgets(place);
  if (hits.empty() || !Rect{{0, 0}, Screen::Size()}.Contains(place)) return false;
  const Handle<PointerTarget> target = widget.GetInParents<PointerTarget>();
  if (target && hits.front() == &target->GetObject()) return true;
  for (Handle<Object> object = hits.front(); object; object = object->Parent()) {
    if (object == &widget) return true;
  }
  return false;
}

void Stage::Tap(Object& widget) {
  // A frame may destroy the widget, so it is held by a handle, and its path is taken now for the
  // message.
  const Handle<Object> target = widget;
  const std::string path = widget.Path();
  for (float waited = 0; waited < kSecondsToAppear; waited += 1.0f / kFramesPerSecond) {
    const Vec2 before = ScreenPosition(*target);
    Frames();
    if (!target) throw std::runtime_error(path + " went away before it could be tapped");
    const Vec2 place = ScreenPosition(*target);
    // At rest means under 2 pixels of movement across one frame: a panel that slides in at 5
    // pixels a frame is left alone until it slows down.
    if (glm::distance(before, place) < kRestingStep && CanTap(*target)) return TapAt(place);
  }
  throw std::runtime_error(
      fmt::format("Cannot tap {}: at its place is {}", path, TopWidgetAt(ScreenPosition(*target))));
}

void Stage::TapAt(Vec2 screen) {
  Press(screen);
  Release();
}

void Stage::Press(Vec2 screen) {
  Input::Push({.kind = InputEvent::Kind::PointerDown, .position = screen});
  Frames();
}

void Stage::MoveTo(Vec2 screen, int frames) {
  const Vec2 from = Input::PointerPosition();
  // Counting from 1 makes the last step land on the target: four frames go to 0.25, 0.5, 0.75 and
  // 1 of the way.
  for (int i = 1; i <= frames; ++i) {
    const float progress = static_cast<float>(i) / static_cast<float>(frames);
    Input::Push({.kind = InputEvent::Kind::PointerMove, .position = Lerp(from, screen, progress)});
    Frames();
  }
}

void Stage::Release() {
  // Lets go wherever the pointer was last, so a move has to come before this.
  Input::Push({.kind = InputEvent::Kind::PointerUp, .position = Input::PointerPosition()});
  Frames();
}

void Stage::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  MoveTo(to, frames);
  Release();
}

void Stage::Type(std::string_view text) {
  Input::Push({.kind = InputEvent::Kind::Text, .text = std::string(text)});
  Frames();
}

void Stage::PressKey(Key key) {
  Input::Push({.kind = InputEvent::Kind::KeyDown, .key = key});
  Frames();
}

std::vector<std::string> Stage::Texts() const {
  std::vector<std::string> texts;
  for (const Label* label : VisibleLabels()) texts.push_back(label->text);
  return texts;
}

bool Stage::Shows(std::string_view text) const {
  return std::ranges::any_of(Texts(),
                             [&](const std::string& shown) { return Contains(shown, text); });
}

void Stage::Screenshot(std::string_view name) {
  // A cut-off text fails the test without stopping it, so the picture is still saved to show the
  // problem.
  for (const Label* label : VisibleLabels()) {
    EXPECT_FALSE(label->IsCutOff()) << label->GetObject().Path() << " cuts off: " << label->text;
  }
  DrawList list;
  engine_->Draw(list);
  SaveScreenshot(list, InstallFolder().parent_path() / "screens" / fmt::format("{}.png", name));
}

void Stage::ResizeWindow(Vec2 pixels) {
  Screen::SetPixelSize(pixels);
  // Sizes that depend on each other settle in two passes.
  Frames(2);
}

}  // namespace kv
