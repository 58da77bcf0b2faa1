// Fixes the logical resolution. The camera keeps the window's own proportions by itself.
#pragma once

#include "platform/scene/camera.h"

namespace kv {

class CameraResolutionChange : public Component {
public:
  void OnStart() override { Screen::SetResolution(kDesignSize); }
};

}  // namespace kv
