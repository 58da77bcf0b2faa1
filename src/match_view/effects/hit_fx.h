// The number that floats over whoever was hit.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class HitFX : public Component {
public:
  Handle<Image> anim;
  Handle<Label> amount;

  void Init(Vec3 position, int value);
  // Called by its animation at the end.
  void FinishAnimation();
};

}  // namespace kv
