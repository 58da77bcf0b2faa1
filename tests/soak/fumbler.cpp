/*
 * Plays the game by chance and can then bring it back to the home screen. Act rolls one action,
 * pauses, records the screen and launches the game again if it wanted to quit. GoHome repeats
 * single steps, closing what is in front or pressing back, until IsHome holds and the play button
 * can be tapped. Both choose among the widgets that TappableWidgets finds, and random choices come
 * from the one seeded stream.
 */
#include "soak/fumbler.h"

#include "core/overlays/ui_overlay_kvq.h"
#include "core/sections/section_manager.h"
#include "match/game_manager.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/modal.h"

namespace kv {
namespace {

// Out of a hundred actions.
constexpr int kTapsOfWidgets = 62;
constexpr int kTapsAnywhere = 18;
constexpr int kSwipes = 10;
constexpr int kBackKeys = 4;  // The rest types, when a field has the focus.

// Each step ends with Run(1), so this bounds how long GoHome tries before it throws.
constexpr int kMostGoHomeSteps = 400;

// Texts that a field may not expect: empty, long, other scripts, markup and quotes.
constexpr std::array kTexts{"",
                            "Robin",
                            "ab",
                            "A very long name that goes on and on and on and on",
                            "Ünïcödé ñame",
                            "名前",
                            "اسم",
                            "<b>bold</b>",
                            "' OR 1=1 --",
                            "%s%n{}",
                            "🙂🙂"};

bool IsOnScreen(Vec2 place) {
  return Rect{{0, 0}, Screen::Size()}.Contains(place);
}

std::vector<Handle<Object>> TappableWidgets(const Stage& stage) {
  std::vector<Handle<Object>> widgets;
  for (const auto& target : FindAll<PointerTarget>()) {
    if (!target->IsSelectable()) continue;
    Object& object = target->GetObject();
    if (IsOnScreen(Stage::ScreenPosition(object)) && stage.CanTap(object)) {
      widgets.emplace_back(object);
    }
  }
  return widgets;
}

// The name may sit on the widget or on any parent, so a tap target inside an object named "Close"
// counts as "Close".
bool IsNamed(Object& object, std::string_view name) {
  for (Handle<Object> each = object; each; each = each->Parent()) {
    if (each->name == name) return true;
  }
  return false;
}

}  // namespace

void Fumbler::Act() {
  // The weights add up to bounds: 0 to 61 taps a widget, 62 to 79 any place, 80 to 89 swipes, 90
  // to 93 presses back and 94 to 99 types.
  const int roll = random_.Range(0, 100);
  if (roll < kTapsOfWidgets) {
    TapSomething();
  } else if (roll < kTapsOfWidgets + kTapsAnywhere) {
    TapAnywhere();
  } else if (roll < kTapsOfWidgets + kTapsAnywhere + kSwipes) {
    Swipe();
  } else if (roll < kTapsOfWidgets + kTapsAnywhere + kSwipes + kBackKeys) {
    game_.PressKey(Key::Back);
  } else {
    TypeSomething();
  }
  Pause();
  // Noted after the pause, when the action has had its effect, and before a relaunch replaces the
  // screen.
  NoteScreen();
  RestartIfQuit();
}

void Fumbler::NoteScreen() {
  std::string screen(Scenes::ActiveName());
  if (screen == "Home" && SectionManager::currentSection) {
    screen += "/" + SectionManager::currentSection->GetObject().name;
  }
  if (const auto* popUp = Modal::Front()) screen += "/" + popUp->GetObject().name;
  if (Find<UIOverlayKVQ>()) screen += "/Overlay";
  screens_.insert(screen);
}

Vec2 Fumbler::AnyPlace() {
  const Vec2 size = Screen::Size();
  return {random_.Range(0.0f, size.x), random_.Range(0.0f, size.y)};
}

void Fumbler::TapSomething() {
  const auto widgets = TappableWidgets(game_);
  if (widgets.empty()) return TapAnywhere();
  const Handle<Object> widget = widgets.at(random_.Range(0, static_cast<int>(widgets.size())));
  game_.TapAt(Stage::ScreenPosition(*widget));
}

void Fumbler::TapAnywhere() {
  game_.TapAt(AnyPlace());
}

void Fumbler::Swipe() {
  const Vec2 from = AnyPlace();
  // Half of the swipes are level and mirrored about the middle: on a screen 1280 wide, one from
  // (200, 300) ends at (1080, 300).
  const Vec2 to = random_.Range(0, 2) ? AnyPlace() : Vec2{Screen::Size().x - from.x, from.y};
  game_.Drag(from, to, random_.Range(1, 12));
}

void Fumbler::TypeSomething() {
  const Handle<Object> selected = Pointer::Selected();
  // Without a focused field the roll goes to the back key, which then gets 10 rolls in a hundred
  // instead of 4.
  if (!selected || !selected->Get<InputField>()) return game_.PressKey(Key::Back);
  game_.Type(kTexts.at(random_.Range(0, static_cast<int>(kTexts.size()))));
  if (random_.Range(0, 3) == 0) game_.PressKey(Key::Backspace);
  if (random_.Range(0, 3) == 0) game_.PressKey(Key::Enter);
}

// Mostly a moment, sometimes long enough for a timer, a turn or a download.
void Fumbler::Pause() {
  // One pause in twenty is long. Rolls 1 to 9 wait at most 3 frames, and rolls 10 to 19 at most
  // 19.
  const int roll = random_.Range(0, 20);
  if (roll == 0) {
    game_.Run(random_.Range(2.0f, 12.0f));
  } else {
    game_.Frames(random_.Range(0, roll < 10 ? 4 : 20));
  }
}

void Fumbler::RestartIfQuit() {
  if (!Engine::WantsToQuit()) return;
  ++restarts_;
  game_.Launch();
}

bool Fumbler::IsHome() {
  return Scenes::ActiveName() == "Home" && SectionManager::currentSection &&
         SectionManager::currentSection->GetObject().name == "Home" && !Modal::IsAnyOpen() &&
         !Find<UIOverlayKVQ>() && FindObject("PlayButton");
}

bool Fumbler::TapOneOf(std::initializer_list<std::string_view> names) {
  const auto widgets = TappableWidgets(game_);
  for (const std::string_view name : names) {
    // The order of the names counts before the order of the widgets: a "Cancel" further back wins
    // over a "Close" in front. Among widgets of one name the last in the list wins.
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
      if (!IsNamed(**widget, name)) continue;
      game_.TapAt(Stage::ScreenPosition(**widget));
      return true;
    }
  }
  return false;
}

void Fumbler::GoHome() {
  for (int step = 0; step < kMostGoHomeSteps; ++step) {
    // The back key of the step before may have told the game to quit, so this comes before any
    // look at the scene.
    RestartIfQuit();
    if (IsHome() && game_.CanTap(*FindObject("PlayButton"))) return;
    const bool inMatch = GameManager::instance && Scenes::ActiveName() == "Game";
    if (TapOneOf({"Cancel", "Close", "Back", "Skip", "Accept", "OK"})) {
      // What is in front goes first.
    } else if (inMatch && GameManager::instance->gameEnded) {
      // An ended match may show neither button yet, so a tap in the middle of the screen moves it
      // on.
      if (!TapOneOf({"GoHome", "Continue"})) game_.TapAt(Screen::Size() * 0.5f);
    } else if (!TapOneOf({"Surrender"})) {
      game_.PressKey(Key::Back);
    }
    game_.Run(1);
  }
  throw std::runtime_error(
      fmt::format("Found no way home from the scene {}", Scenes::ActiveName()));
}

}  // namespace kv
