#include "core/translations/durations.h"

#include <algorithm>
#include <vector>

#include "core/translations/i18n_dictionary.h"
#include "core/translations/translater.h"

namespace kv {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

std::string Unit(std::string_view key, std::string_view fallback) {
  return I18NDictionary::Get("chat", key, fallback);
}

// Labels draw from left to right, so a language read from the right gets its largest part on the
// right and each unit on the left of its number, which is where a reader of it looks for them.
std::string Part(std::int64_t amount, const std::string& unit) {
  const std::string number = std::to_string(amount);
  return Translater::ReadsRightToLeft() ? unit + number : number + unit;
}

std::string Joined(std::vector<std::string> parts) {
  if (Translater::ReadsRightToLeft()) std::ranges::reverse(parts);
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

}  // namespace

std::string DurationText(std::int64_t seconds, DurationParts parts) {
  if (parts.lessThanAMinute && seconds < kMinute) {
    // Read from the right, the sign turns round with the words.
    return Joined({Translater::ReadsRightToLeft() ? ">" : "<", "1", Unit("time_minute", "min")});
  }
  std::vector<std::string> written;
  const auto add = [&](std::int64_t amount, std::string_view key, std::string_view fallback) {
    if (amount > 0) written.push_back(Part(amount, Unit(key, fallback)));
  };
  if (parts.days) add(seconds / kDay, "time_day", "d");
  add(seconds % kDay / kHour, "time_hour", "h");
  add(seconds % kHour / kMinute, "time_minute", "min");
  if (parts.seconds) add(seconds % kMinute, "time_second", "s");
  return Joined(std::move(written));
}

}  // namespace kv
