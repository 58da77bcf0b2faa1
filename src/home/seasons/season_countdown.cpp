#include "home/seasons/season_countdown.h"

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
    const float elapsed = Time::RealNow() - User::divisionTimerStartedAt;
    const float left = static_cast<float>(User::divisionTimer) - elapsed;
    timer->text = SeasonCountdownText(static_cast<int>(left));
    co_await Seconds(1);
  }
}

}  // namespace kv
