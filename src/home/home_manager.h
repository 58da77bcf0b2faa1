// The controller of the home screen.
#pragma once

#include "platform/data/json.h"
#include "platform/scene/component.h"

namespace kv {

class HomeManager : public Component {
public:
  static inline Json serverMessageData;  // Shown once for each login; may be absent.
  static inline bool doLineupTutorial = false;
  static inline int privateMatchOwnerId = 0;  // Whose friendly match the user is joining.
};

}  // namespace kv
