// Keeps the virtual clocks of several processes together, so that none of them waits itself into a
// time-out while another is still thinking.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace kv {

// Make it before the processes fork: it lives in memory that they share.
class Lockstep {
public:
  explicit Lockstep(std::size_t players);
  ~Lockstep();
  Lockstep(const Lockstep&) = delete;
  Lockstep& operator=(const Lockstep&) = delete;

  // Returns once every other player has come as far, or has left.
  void Step(std::size_t player);
  void Leave(std::size_t player);

private:
  std::span<std::atomic<std::int64_t>> steps_;
};

// Gives the processor away for a moment, between two looks at a condition.
void Doze();

}  // namespace kv
