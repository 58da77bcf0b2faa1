// The base of the widgets whose box picture is animated while the box can be opened.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace kv {

class Animator;

class HoppingBox : public Component {
public:
  Handle<Object> boxTransform;
  Handle<Animator> anim;

  void OnCreate() override;
  // Also puts the picture back where it stood.
  void DisableCanOpenAnimation();

private:
  Quat originalRotation = kNoRotation;
  Vec3 originalPosition{0};
};

}  // namespace kv
