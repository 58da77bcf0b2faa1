#include "server/backend/rules/boxes.h"

#include <algorithm>

#include "server/backend/rules/loot.h"

namespace kv::server {
namespace {

// The game works out the same price by itself.
constexpr int kSecondsPerCoin = 600;
// The game ends these countdowns by its own clock, which can be a little ahead.
constexpr int kGraceSeconds = 2;
// The game prices a running countdown in whole seconds of its own clock, which can be one second
// behind ours. Charging for one second less never asks more than it showed.
constexpr int kPricingGraceSeconds = 1;

int RollMatchBoxKind(const Account& user, const World& world) {
  std::map<int, int> weights;
  for (const auto& [id, kind] : world.content.boxes.kinds) {
    if (kind.winWeight > 0) weights[id] = kind.winWeight;
  }
  // A first win gives the plainest box, whose short unlock suits the box tutorial.
  return user.wins == 0 ? weights.begin()->first : world.random.PickWeighted(weights);
}

}  // namespace

BoxStatus StatusOf(const BoxSlot& slot, Time now) {
  if (slot.kind == 0) return BoxStatus::Empty;
  if (slot.readyAt == 0) return BoxStatus::Idle;
  return now < slot.readyAt ? BoxStatus::Unlocking : BoxStatus::Ready;
}

int SecondsToUnlock(const BoxSlot& slot, const World& world) {
  if (StatusOf(slot, world.now) != BoxStatus::Idle) return world.SecondsUntil(slot.readyAt);
  return world.content.boxes.kinds.at(slot.kind).unlockSeconds;
}

int AwardMatchBox(Account& user, const World& world) {
  const auto slot = std::ranges::find(user.boxSlots, 0, &BoxSlot::kind);
  if (slot == user.boxSlots.end()) return 0;
  *slot = {.kind = RollMatchBoxKind(user, world), .division = world.DivisionOf(user).id};
  return static_cast<int>(slot - user.boxSlots.begin()) + 1;
}

void StartUnlock(Account& user, const World& world, BoxSlot& slot) {
  Require(StatusOf(slot, world.now) == BoxStatus::Idle, "no box waits in that slot");
  for (const BoxSlot& other : user.boxSlots) {
    Require(StatusOf(other, world.now) != BoxStatus::Unlocking, "another box is unlocking");
  }
  slot.readyAt = world.now + SecondsToUnlock(slot, world);
}

void BuyUnlock(Account& user, const World& world, BoxSlot& slot) {
  const BoxStatus status = StatusOf(slot, world.now);
  Require(status != BoxStatus::Empty, "the slot is empty");
  const int grace = status == BoxStatus::Unlocking ? kPricingGraceSeconds : 0;
  const int seconds = std::max(0, SecondsToUnlock(slot, world) - grace);
  const int coins = (seconds + kSecondsPerCoin - 1) / kSecondsPerCoin;
  Charge(user, {Currency::Coins, status == BoxStatus::Ready ? 0 : std::max(1, coins)});
  slot.readyAt = world.now;
}

void ShortenUnlock(const World& world, BoxSlot& slot, int seconds) {
  // A countdown may run out during the video; the reply then tells the game to open the box.
  const BoxStatus status = StatusOf(slot, world.now);
  Require(status == BoxStatus::Unlocking || status == BoxStatus::Ready, "nothing is unlocking");
  slot.readyAt = std::max(world.now, slot.readyAt - seconds);
}

Reward OpenMatchBox(Account& user, const World& world, BoxSlot& slot) {
  Require(StatusOf(slot, world.now) == BoxStatus::Ready, "the box is not ready");
  const BoxSlot box = std::exchange(slot, {});
  return GrantBox(user, world, box.kind, box.division);
}

FreeBoxes FreeBoxesOf(const Account& user, const World& world) {
  const int period = world.content.boxes.freeBoxSeconds;
  const Time ready = std::max<Time>(0, world.now - user.freeBoxesSince) / period;
  if (ready >= kMostFreeBoxes) return {.ready = kMostFreeBoxes};
  return {static_cast<int>(ready), world.SecondsUntil(user.freeBoxesSince + (ready + 1) * period)};
}

Reward OpenFreeBox(Account& user, const World& world) {
  const Time period = world.content.boxes.freeBoxSeconds;
  Require(world.now + kGraceSeconds >= user.freeBoxesSince + period, "no free box is ready");
  user.freeBoxesSince = std::max(user.freeBoxesSince, world.now - kMostFreeBoxes * period) + period;
  return GrantBox(user, world, kFreeBoxKind, world.DivisionOf(user).id);
}

bool Fill(Meter& meter, const MeterBox& box, Time now, int amount) {
  if (now + kGraceSeconds < meter.restsUntil || meter.count >= box.needed) return false;
  meter = {.count = std::min(box.needed, meter.count + amount)};
  return true;
}

Reward OpenMeterBox(Account& user, const World& world, Meter& meter, const MeterBox& box) {
  Require(meter.count >= box.needed, "the box is not full");
  meter = {.restsUntil = world.now + box.coolDownSeconds};
  return GrantBox(user, world, box.kind, world.DivisionOf(user).id);
}

}  // namespace kv::server
