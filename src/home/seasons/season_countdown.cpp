#include "home/seasons/season_countdown.h"

#include <algorithm>
#include <limits>

#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "platform/base/time.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string Amount(int count, const std::string& unit) {
  return count > 0 ? std::to_string(count) + unit + " " : "";
}

}  // namespace

std::string SeasonCountdownText(int secondsLeft) {
  const std::string minuteWord = I18NDictionary::Get("chat", "time_minute", "min");
  if (secondsLeft < kMinute) return "< 1 " + minuteWord;
  return Amount(secondsLeft / kDay, "d") + Amount(secondsLeft % kDay / kHour, "h") +
         Amount(secondsLeft % kHour / kMinute, minuteWord);
}

Routine RunSeasonCountdown(Handle<Label> timer) {
  while (true) {
    // In double, which holds every int, and within the ints, whatever the reply said.
    const double left =
        User::divisionTimer - double{Time::RealNow() - User::divisionTimerStartedAt};
    timer->text = SeasonCountdownText(static_cast<int>(std::clamp<double>(
        left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    co_await Seconds(1);
  }
}

}  // namespace kv
