// Makes an amount that the backend has credited visible: takes it off its counter, and gives it
// back piece by piece as icons land there.
#pragma once

#include "home/flights/object_pool_manager.h"

namespace kv {

// How an amount is shared out. The icon spawned last also carries the remainder.
struct Split {
  // About twice the fourth root of the amount, which must be positive, and at most 25 icons.
  static Split Of(int amount);

  int icons = 0;
  int each = 0;
  int remainder = 0;

  bool operator==(const Split&) const = default;
};

class ResourceGenerator : public Component {
public:
  Handle<Object> origin;  // Where the icons appear.
  Handle<Object> target;
  Handle<Object> counter;               // Pulses at each landing.
  float creatingSpeed = 0;              // Seconds before each icon.
  float speedupTime = 5;                // The greatest speed of an icon's first leg.
  float creatingSphereMultiplier = 20;  // How far from the origin that leg may end.

  Handle<ObjectPoolManager> objectPoolManager;
  Vec3 notScaledValue{1};
  bool inUpdate = false;  // The counter is easing back from a pulse.

  void OnStart() override;

  // An amount of 0 or less starts no flight.
  void Fly(int amount);
  // `refreshCount` is the user's at the start of the icon's flight.
  void Land(int amount, int refreshCount);

protected:
  static constexpr float kPulse = 1.1f;

  explicit ResourceGenerator(PoolIndex pool, float pulse = kPulse) : pool_(pool), pulse_(pulse) {}

  virtual void Credit(int amount) = 0;
  virtual Split SplitAmount(int amount) const { return Split::Of(amount); }
  // Whether a user header holds this counter, and so replaces it.
  virtual bool IsInHeader() const { return true; }
  virtual void scaleUp();

private:
  Routine CoinAnimation(Split split, int refreshCount);
  void Spawn(int amount, int refreshCount);
  Routine myUpdate();

  PoolIndex pool_;
  float pulse_;
};

}  // namespace kv
