// Seeded tests play one round, or as many as the environment variable KICKVALE_SOAK asks for.
// KICKVALE_SOAK_SEED moves their seeds along, so that runs side by side play different rounds.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace kv {

inline int SoakFactor() {
  const char* factor = std::getenv("KICKVALE_SOAK");
  return factor ? std::max(std::atoi(factor), 1) : 1;
}

inline int SoakSeed() {
  const char* seed = std::getenv("KICKVALE_SOAK_SEED");
  return seed ? std::max(std::atoi(seed), 0) : 0;
}

}  // namespace kv
