#include "economy/boxes/hopping_box.h"

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace kv {

void HoppingBox::OnCreate() {
  originalRotation = boxTransform->localRotation;
  originalPosition = boxTransform->LocalPosition();
}

void HoppingBox::DisableCanOpenAnimation() {
  boxTransform->SetLocalPosition(originalPosition);
  boxTransform->localRotation = originalRotation;
  anim->SetEnabled(false);
}

}  // namespace kv
