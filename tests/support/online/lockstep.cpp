/*
 * Holds one atomic counter per player in shared anonymous memory; Step raises the player's own and
 * dozes until no counter is behind it.
 */
#include "support/online/lockstep.h"

#include <thread>

#include <sys/mman.h>

namespace kv {

Lockstep::Lockstep(std::size_t players) {
  using Counter = std::atomic<std::int64_t>;
  void* memory = mmap(nullptr, players * sizeof(Counter), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("No shared memory");
  steps_ = {static_cast<Counter*>(memory), players};
  std::ranges::uninitialized_value_construct(steps_);
}

Lockstep::~Lockstep() {
  munmap(steps_.data(), steps_.size_bytes());
}

void Lockstep::Step(std::size_t player) {
  const std::int64_t reached = ++steps_[player];
  while (std::ranges::any_of(steps_, [&](const auto& step) { return step < reached; })) Doze();
}

void Lockstep::Leave(std::size_t player) {
  // No step count exceeds the largest value, so nobody waits for a player who has left.
  steps_[player] = std::numeric_limits<std::int64_t>::max();
}

void Doze() {
  std::this_thread::sleep_for(std::chrono::microseconds(100));
}

}  // namespace kv
