// The figures of a soak run, which scripts/soak passes in the environment.
#pragma once

#include <cstdlib>
#include <string>

namespace kv {

inline int SoakSetting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoi(value) : fallback;
}

}  // namespace kv
