#include "platform/base/handle.h"

#include <stdexcept>
#include <vector>

namespace kv {
namespace {

struct Slot {
  std::uint32_t generation = 1;  // An empty stamp has generation 0, which no slot ever has.
  bool destroyed = false;
};

// Constant-initialised, so that handles with static storage can be tested at any time.
constinit std::vector<Slot> slots;
constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

bool Stamp::IsAllocated() const {
  return generation != 0 && slots[slot].generation == generation;
}

bool Stamp::IsAlive() const {
  return IsAllocated() && !slots[slot].destroyed;
}

Tracked::Tracked() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
    slots.emplace_back();
  }
  stamp_ = {freeSlots.back(), slots[freeSlots.back()].generation};
  freeSlots.pop_back();
}

Tracked::~Tracked() {
  slots[stamp_.slot] = {.generation = stamp_.generation + 1};
  freeSlots.push_back(stamp_.slot);
}

void Tracked::MarkDestroyed() {
  slots[stamp_.slot].destroyed = true;
}

void ThrowEmptyHandle() {
  throw std::logic_error("A handle was used that is empty, or whose target is gone");
}

}  // namespace kv
