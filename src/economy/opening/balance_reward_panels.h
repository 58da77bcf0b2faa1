// The panels of cash and of coins, which count the user's balance up.
#pragma once

#include "economy/opening/reward_panel.h"

namespace kv {

class BalanceRewardPanel : public RewardPanel {
public:
  void UpdateIntarface() override;

protected:
  virtual int Balance() const = 0;

private:
  Routine AnimateProgressBar(float duration);
};

class CashRewardAnimation : public BalanceRewardPanel {
public:
  float GetAnimationTime() const override { return 1.5f; }

protected:
  int Balance() const override;
};

class CoinsRewardAnimation : public BalanceRewardPanel {
protected:
  int Balance() const override;
};

}  // namespace kv
