// What a window, or a test, tells the engine. Places are logical pixels from the lower left.
#pragma once

#include <string>

#include "platform/base/math.h"

namespace kv {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Q, W };

struct InputEvent {
  // A cancel ends a press whose release will not come, as when the window loses the focus.
  enum class Kind { PointerMove, PointerDown, PointerUp, PointerCancel, Wheel, KeyDown, Text };

  Kind kind = Kind::PointerMove;
  Vec2 position{0};  // Pointer events.
  float wheel = 0;   // Notches away from the user.
  Key key = Key::Back;
  std::string text;  // Typed or pasted, in UTF-8.
};

}  // namespace kv
