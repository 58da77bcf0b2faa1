// How the club screens, and the season's countdown at home, write a number of seconds.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

// "1d 2h 3min", without the parts that are 0, or "< 1 min".
std::string TranslatedDuration(std::int64_t seconds);
// The same within a day.
std::string TranslatedTimeOfDay(std::int64_t seconds);
// "1d 2h 3min 4s", or "< 1 min".
std::string DurationWithSeconds(std::int64_t seconds);
// "02:05", within an hour.
std::string MinutesAndSeconds(std::int64_t seconds);

}  // namespace kv
