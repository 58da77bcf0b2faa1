/*
 * Runs the balance label from its starting value to the user's current balance, beside the panel's
 * own progress routine.
 */
#include "economy/opening/balance_reward_panels.h"

#include "core/display/display.h"
#include "core/user/user.h"
#include "platform/ui/label.h"

namespace kv {

void BalanceRewardPanel::UpdateIntarface() {
  // Set at once, because the routine waits before its first step and the label would show an old
  // number meanwhile.
  levelBarText->SetNumber(Counted(Balance(), 0));
  amountText->text = TimesText(rewardData->amount);
  StartRoutine(ProgressRoutine());
  StartRoutine(AnimateProgressBar(GetAnimationTime()));
}

Routine BalanceRewardPanel::AnimateProgressBar(float duration) {
  co_await Seconds(kSecondsBeforeCount);
  for (const Span span(duration); span.IsRunning();) {
    levelBarText->SetNumber(Counted(Balance(), span.Progress()));
    co_await EndOfFrame();
  }
  // The last frame inside the span can fall short of its end, so the exact balance is written
  // here.
  levelBarText->SetNumber(Balance());
}

int CashRewardAnimation::Balance() const {
  return User::cash;
}

int CoinsRewardAnimation::Balance() const {
  return User::coins;
}

}  // namespace kv
