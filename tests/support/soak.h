// Seeded tests play one round, or as many as the environment variable KICKVALE_SOAK asks for.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace kv {

inline int SoakFactor() {
  const char* factor = std::getenv("KICKVALE_SOAK");
  return factor ? std::max(std::atoi(factor), 1) : 1;
}

}  // namespace kv
