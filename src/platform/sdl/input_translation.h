// Turns SDL's mouse, touch, key and text events into the engine's.
#pragma once

#include <functional>
#include <optional>

#include "platform/input/input_event.h"

union SDL_Event;

namespace kv {

// Nothing for an event that is not input. `toLogical` carries a point of the window to the screen.
std::optional<InputEvent> TranslateInput(const SDL_Event& event,
                                         const std::function<Vec2(Vec2)>& toLogical);

}  // namespace kv
