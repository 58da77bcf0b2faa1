// Marks the root of the opponent search screen, and serves its cancel button.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class LoadingScreenSingleton : public Component {
public:
  void CancelButton();
};

}  // namespace kv
