/*
 * Remembers at creation how the box picture stands, so that stopping the animation, which may
 * leave it moved or turned, can restore its position and rotation.
 */
#include "economy/boxes/hopping_box.h"

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace kv {

void HoppingBox::OnCreate() {
  if (!boxTransform) return;
  originalRotation = boxTransform->localRotation;
  originalPosition = boxTransform->LocalPosition();
}

void HoppingBox::DisableCanOpenAnimation() {
  if (boxTransform) {
    boxTransform->SetLocalPosition(originalPosition);
    boxTransform->localRotation = originalRotation;
  }
  if (anim) anim->SetEnabled(false);
}

}  // namespace kv
