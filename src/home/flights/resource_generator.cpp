/*
 * Plays a flight from debit to landing. Fly takes the whole amount off, CoinAnimation spawns the
 * icons one by one, and each icon calls Land, which gives its share back and pulses the counter.
 * The shares must add up to the amount, or the counter would end at a wrong value.
 */
#include "home/flights/resource_generator.h"

#include <cmath>

#include "core/events/home_event_manager.h"
#include "core/user/user.h"
#include "home/flights/resource_movement.h"
#include "platform/base/random.h"
#include "platform/base/time.h"

namespace kv {
namespace {

constexpr int kMostIcons = 25;
constexpr float kEaseBackSpeed = 5;

int WholeRoot(int value) {
  return static_cast<int>(std::sqrt(static_cast<float>(value)));
}

Vec3 InsideUnitSphere() {
  // Draws from the cube until a point falls inside the sphere, which keeps the points evenly
  // spread.
  Vec3 point;
  do {
    point = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
  } while (glm::dot(point, point) > 1);
  return point;
}

}  // namespace

// For 100 the roots are 10 and 3, which makes 6 icons of 16 and a remainder of 4, so the last one
// carries 20. An amount of 0 would divide by zero; Fly turns it away.
Split Split::Of(int amount) {
  const int icons = std::min(2 * WholeRoot(WholeRoot(amount)), kMostIcons);
  return {icons, amount / icons, amount % icons};
}

void ResourceGenerator::OnStart() {
  objectPoolManager = GetObject().Get<ObjectPoolManager>();
  notScaledValue = counter->localScale;
}

void ResourceGenerator::Fly(int amount) {
  if (amount <= 0) return;
  Credit(-amount);
  StartRoutine(CoinAnimation(SplitAmount(amount), User::refreshCount));
}

Routine ResourceGenerator::CoinAnimation(Split split, int refreshCount) {
  for (int icon = 1; icon <= split.icons; ++icon) {
    co_await Seconds(creatingSpeed);
    Spawn(split.each + (icon == split.icons ? split.remainder : 0), refreshCount);
  }
}

void ResourceGenerator::Spawn(int amount, int refreshCount) {
  const auto icon = objectPoolManager->GetPooledObject(pool_);
  // Without a free icon the share lands at once, so that it is not lost.
  if (!icon) {
    Land(amount, refreshCount);
    return;
  }
  icon->SetPosition(origin->Position());
  icon->SetActive(true);
  const auto movement = icon->Get<ResourceMovement>();
  movement->closeTarget = origin->Position() + InsideUnitSphere() * creatingSphereMultiplier;
  // Asked anew each time, because the window may have changed its shape.
  movement->awayTarget = target->Position();
  movement->onLanding = Bind(this, &ResourceGenerator::Land, amount, refreshCount);
  // Runs on this generator, not on the icon, which deactivates itself before it lands.
  StartRoutine(movement->myUpdate(Random::Value() * speedupTime));
}

void ResourceGenerator::Land(int amount, int refreshCount) {
  // A header that came during the flight has brought the whole amount already. Crediting nothing
  // still has the counter redrawn.
  const bool overtaken = IsInHeader() && refreshCount != User::refreshCount;
  Credit(overtaken ? 0 : amount);
  scaleUp();
}

void ResourceGenerator::scaleUp() {
  counter->localScale = notScaledValue * pulse_;
  HomeEventManager::RewardEvent();
  // One easing routine is enough: a landing during it raises the scale again, and the running loop
  // carries on from there.
  if (!inUpdate) StartRoutine(myUpdate());
}

Routine ResourceGenerator::myUpdate() {
  inUpdate = true;
  // The steps shrink with the distance left, so the loop stops at nearly equal and the exact scale
  // is set afterwards.
  while (!NearlyEqual(counter->localScale, notScaledValue)) {
    counter->localScale = Lerp(counter->localScale, notScaledValue, Time::Delta() * kEaseBackSpeed);
    co_await EndOfFrame();
  }
  inUpdate = false;
  counter->localScale = notScaledValue;
}

}  // namespace kv
