#include "home/seasons/season_countdown.h"

#include <algorithm>
#include <limits>

#include "clubs/time_texts.h"
#include "core/user/user.h"
#include "platform/base/time.h"
#include "platform/ui/label.h"

namespace kv {

std::string SeasonCountdownText(int secondsLeft) {
  return TranslatedDuration(secondsLeft);
}

int SeasonSecondsLeft() {
  // In double, which holds every int, and within the ints, whatever the reply said.
  const double left = User::divisionTimer - double{Time::RealNow() - User::divisionTimerStartedAt};
  return static_cast<int>(
      std::clamp<double>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Routine RunSeasonCountdown(Handle<Label> timer) {
  while (true) {
    timer->text = SeasonCountdownText(SeasonSecondsLeft());
    co_await Seconds(1);
  }
}

}  // namespace kv
