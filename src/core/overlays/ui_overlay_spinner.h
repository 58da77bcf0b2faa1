// A waiting sign that removes itself, after a time or when told to.
#pragma once

#include "platform/scene/object.h"

namespace kv {

class UIOverlaySpinner : public Component {
public:
  // Without a positive time, in seconds, it stays until MataSpinner.
  void Init(float timeToLive) {
    if (timeToLive > 0) After(timeToLive, Bind(this, &UIOverlaySpinner::MataSpinner));
  }

  void MataSpinner() { GetObject().Destroy(); }
};

}  // namespace kv
