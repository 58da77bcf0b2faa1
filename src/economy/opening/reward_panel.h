// The base of the four panels that show one reward each. The user's cards and balances include the
// reward already, so a panel counts up to them from what they were before.
#pragma once

#include <memory>

#include "economy/rewards/reward.h"
#include "platform/base/time.h"
#include "platform/scene/component.h"

namespace kv {

class Animator;
class BoxOpenAnimation;
class Group;
class Label;

// A stretch of game time that begins now.
class Span {
public:
  explicit Span(float seconds) : start_(Time::Now()), seconds_(seconds) {}

  bool IsRunning() const { return Time::Now() < start_ + seconds_; }
  float Progress() const { return (Time::Now() - start_) / seconds_; }

private:
  float start_;
  float seconds_;
};

class RewardPanel : public Component {
public:
  Handle<Group> cardGroup;
  Handle<Group> infoGroup;
  Handle<Label> levelBarText;
  Handle<Label> amountText;
  std::shared_ptr<RewardBase> rewardData;

  void OnStart() override;

  virtual void Init(std::shared_ptr<RewardBase> reward);
  virtual void UpdateIntarface() = 0;
  // How long the count lasts.
  virtual float GetAnimationTime() const;
  // The event at the end of the panel's animation.
  void RewardDidFinish();
  void RewardFadeout();

protected:
  static constexpr float kSecondsBeforeCount = 0.5f;

  BoxOpenAnimation& Opening() const;
  // The number to show at that share of the count up to `total`.
  int Counted(int total, float progress) const;
  Routine ProgressRoutine();

private:
  Handle<Animator> anim;
};

}  // namespace kv
