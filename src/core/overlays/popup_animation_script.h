// Opens a pop-up panel: it grows from nothing to a little past its size, then settles.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class Group;

class PopupAnimationScript : public Component {
public:
  // The rate at which the remaining distance is covered, per second.
  float speed = 11;

  // Pop-ups close at once, without an animation.
  void closePopup() {}

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  Routine Open();
  Routine Approach(Vec3 scale, float squaredTolerance);
  void SetOpacity(float opacity);

  Vec3 originalScale{1};
  Vec3 targetScale{1};
  bool hasCanvasGroup = false;
  Handle<Group> cg;
};

}  // namespace kv
