// What the engine announces about scenes.
#pragma once

#include "platform/base/event.h"

namespace kv {

struct SceneEvents {
  // A scene has been built and its objects have been created and enabled.
  static inline Event<> Loaded;
};

}  // namespace kv
