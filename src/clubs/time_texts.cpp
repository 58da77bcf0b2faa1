/*
 * Turns a count of seconds into text, either through DurationText with different options or, for
 * the clock form, with its own arithmetic.
 */
#include "clubs/time_texts.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/translations/durations.h"

namespace kv {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

std::string TranslatedDuration(std::int64_t seconds) {
  return DurationText(seconds, {.seconds = false, .lessThanAMinute = true});
}

std::string TranslatedTimeOfDay(std::int64_t seconds) {
  // Whole days are dropped: 90000 seconds leave 3600, one hour.
  return TranslatedDuration(seconds % kDay);
}

std::string DurationWithSeconds(std::int64_t seconds) {
  return DurationText(seconds, {.lessThanAMinute = true});
}

std::string MinutesAndSeconds(std::int64_t seconds) {
  // A countdown that has run out stays at "00:00".
  seconds = std::max<std::int64_t>(seconds, 0);
  // Whole hours are dropped: 3725 gives 125 / 60 = 2 and 3725 % 60 = 5, so "02:05".
  return fmt::format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

}  // namespace kv
