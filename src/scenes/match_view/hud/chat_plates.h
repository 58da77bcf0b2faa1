// The two name plates in the left corners, with their quick-chat menus and speech bubbles.
#pragma once

#include "platform/scene/object.h"

namespace kv {

// At the end of the match the plates move under `endScreen`.
void AddChatPlates(Object& scene, Object& endScreen, bool canChat);

}  // namespace kv
