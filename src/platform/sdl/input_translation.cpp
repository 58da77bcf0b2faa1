/*
 * Turns one SDL event into at most one engine event, keeping no state between calls.
 * TranslateInput picks the case by event type: pointer positions pass through `toLogical`, while
 * key presses go to TranslateKey, which looks for a paste shortcut first and then searches the key
 * table. Whatever has no counterpart comes back as nullopt.
 */
#include "platform/sdl/input_translation.h"

#include "platform/sdl/sdl_pointer.h"

namespace kv {
namespace {

using Kind = InputEvent::Kind;

struct KeyBinding {
  SDL_Keycode code;
  Key key;
  bool repeats = false;  // Holding Escape must not close one screen after another.
};

constexpr KeyBinding kKeyBindings[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_DELETE, Key::Delete, true},
    {SDLK_LEFT, Key::Left, true},
    {SDLK_RIGHT, Key::Right, true},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_q, Key::Q},
    {SDLK_w, Key::W},
};

bool IsPaste(const SDL_Keysym& key) {
  // Ctrl or GUI is enough, on either side of the keyboard, since each KMOD mask covers left and
  // right.
  return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::optional<InputEvent> Paste() {
  const SdlPointer<char> text(SDL_GetClipboardText());
  // SDL hands back an empty string when reading the clipboard fails, so that too produces no
  // event.
  if (!text || *text == '\0') return std::nullopt;
  return InputEvent{.kind = Kind::Text, .text = text.get()};
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  // Comes before the repeat check below, so holding the shortcut pastes again with each repeat.
  if (IsPaste(event.keysym)) return Paste();
  const auto* binding = std::ranges::find(kKeyBindings, event.keysym.sym, &KeyBinding::code);
  // Holding Left keeps sending KeyDown, while holding Enter sends it once. Keys outside the table
  // send nothing here; typed characters arrive through SDL_TEXTINPUT.
  if (binding == std::end(kKeyBindings) || (event.repeat && !binding->repeats)) return std::nullopt;
  return InputEvent{.kind = Kind::KeyDown, .key = binding->key};
}

}  // namespace

// SDL reports the first finger as the mouse too, so touches need no case of their own.
std::optional<InputEvent> TranslateInput(const SDL_Event& event,
                                         const std::function<Vec2(Vec2)>& toLogical) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::PointerMove, toLogical({event.motion.x, event.motion.y})};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                        toLogical({event.button.x, event.button.y})};
    case SDL_MOUSEWHEEL:
      return InputEvent{Kind::Wheel, toLogical({event.wheel.mouseX, event.wheel.mouseY}),
                        event.wheel.preciseY};
    case SDL_KEYDOWN:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      // The release of a button that is held now would go to another window.
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
      return InputEvent{.kind = Kind::PointerCancel};
    default:
      return std::nullopt;
  }
}

}  // namespace kv
