// Sets the camera's depth by the shape of the screen.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class CameraRatio : public Component {
public:
  float iphoneZ = 0;  // On wide screens.
  float ipadZ = 0;    // On narrow ones.

  static bool isIpad();

  void OnStart() override;
};

}  // namespace kv
