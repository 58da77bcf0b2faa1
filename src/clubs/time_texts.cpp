#include "clubs/time_texts.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/translations/i18n_dictionary.h"

namespace kv {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string Part(std::int64_t amount, std::string_view unit) {
  return amount > 0 ? fmt::format("{}{}", amount, unit) : std::string();
}

std::string Duration(std::int64_t seconds, const std::string& minuteWord, const char* gap) {
  if (seconds < kMinute) return "< 1 " + minuteWord;
  return Part(seconds / kDay, "d ") + Part(seconds % kDay / kHour, "h ") +
         Part(seconds % kHour / kMinute, minuteWord + gap);
}

std::string MinuteWord() {
  return I18NDictionary::Get("chat", "time_minute", "min");
}

}  // namespace

std::string PlainDuration(std::int64_t seconds) {
  return Duration(seconds, "min", " ");
}

std::string TranslatedDuration(std::int64_t seconds) {
  return Duration(seconds, MinuteWord(), "");
}

std::string TranslatedTimeOfDay(std::int64_t seconds) {
  return TranslatedDuration(seconds % kDay);
}

std::string DurationWithSeconds(std::int64_t seconds) {
  return Duration(seconds, MinuteWord(), " ") +
         (seconds < kMinute ? "" : Part(seconds % kMinute, "s"));
}

std::string MinutesAndSeconds(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

}  // namespace kv
