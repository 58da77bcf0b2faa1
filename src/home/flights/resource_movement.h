// Flies one icon: first a little way out, then into its counter.
#pragma once

#include "platform/scene/component.h"

namespace kv {

class ResourceMovement : public Component {
public:
  Vec3 closeTarget{0};
  Vec3 awayTarget{0};
  Action onLanding;

  // Ends by deactivating the icon, which returns it to its pool.
  Routine myUpdate(float speedUpTime);

private:
  Routine Approach(Vec3 point, float speed, float squaredReach);
};

}  // namespace kv
