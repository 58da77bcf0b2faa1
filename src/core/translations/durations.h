// Writes a number of seconds for a timer, with the units of the language shown and in its reading
// order, so that every timer of one language reads alike.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

struct DurationParts {
  bool days = true;  // Without them, whole days are dropped.
  bool seconds = true;
  // Under a minute, "< 1 min" in place of the parts.
  bool lessThanAMinute = false;
};

// "1d 2h 3min 4s", with only the parts that are above 0, or the empty text when none is.
std::string DurationText(std::int64_t seconds, DurationParts parts = {});

}  // namespace kv
