// Scrolls the tiled picture on its object sideways.
#pragma once

#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace kv {

class BackgroundAnim : public Component {
public:
  float velocity = 0;  // Whole pictures a second.
  Handle<Image> mat;

  void OnEnable() override { mat = GetObject().Get<Image>(); }
  void OnUpdate() override { mat->tileOffset.x += velocity * Time::Delta(); }
};

}  // namespace kv
