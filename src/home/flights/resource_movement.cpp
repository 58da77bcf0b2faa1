/*
 * Eases an icon to a near point and then to its counter, frees it and reports the landing.
 */
#include "home/flights/resource_movement.h"

#include "platform/base/time.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

constexpr float kSlowestFirstLeg = 3;
constexpr float kSecondLegSpeed = 5;
// Squared distances at which a leg is over.
constexpr float kFirstLegReach = 3;
constexpr float kSecondLegReach = 1;

}  // namespace

Routine ResourceMovement::myUpdate(float speedUpTime) {
  // A random speed of 1.2 is raised to 3, while one of 4 stays.
  co_await Approach(closeTarget, std::max(speedUpTime, kSlowestFirstLeg), kFirstLegReach);
  co_await Approach(awayTarget, kSecondLegSpeed, kSecondLegReach);
  GetObject().SetActive(false);
  onLanding();
}

Routine ResourceMovement::Approach(Vec3 point, float speed, float squaredReach) {
  Object& icon = GetObject();
  // Compares squares to spare a root: a reach of 3 ends the leg about 1.73 units from the point.
  while (SquaredDistance(icon.Position(), point) >= squaredReach) {
    icon.SetPosition(Lerp(icon.Position(), point, Time::Delta() * speed));
    co_await EndOfFrame();
  }
}

}  // namespace kv
