// The opening sequence: a box arrives and opens, and its rewards are shown one at a time. Only clip
// events move it on: OpenFirstReward, each panel's RewardDidFinish, and CloseAnimation.
#pragma once

#include <deque>
#include <utility>

#include "core/boxes/box_data.h"
#include "economy/rewards/reward.h"
#include "platform/scene/component.h"

namespace kv {

class CardMagicRewardAnimation;
class CardPlayerRewardAnimation;
class CashRewardAnimation;
class CoinsRewardAnimation;
class Image;
class Label;
class ParticleSystem;

class BoxOpenAnimation : public Component {
public:
  RewardList rewards;
  int rewardIndex = 0;  // Of the next one to show.

  Handle<CardMagicRewardAnimation> magicAnim;
  Handle<CardPlayerRewardAnimation> playerAnim;
  Handle<CashRewardAnimation> cashAnim;
  Handle<CoinsRewardAnimation> coinsAnim;
  Handle<ParticleSystem> part;  // Its colour gives away the rarity of the next reward.
  Handle<Object> blueParticles;
  Handle<Object> greenParticles;
  Handle<Object> yellowParticles;
  Handle<Label> itemsLeftText;
  Handle<Object> upgradeText;  // Has a Label and a Group.
  float upgradeInitialY = 0;
  float upgradeFinalY = 0;
  // The box closed, bursting, and open in two halves.
  Handle<Image> box1;
  Handle<Image> box2;
  Handle<Image> box3_1;
  Handle<Image> box3_2;

  void OnDisable() override;

  void Init(const RewardList& list, BoxType boxRarity);
  // Starts the sequence, or keeps the box for when the one being opened has closed.
  void Play(const RewardList& list, BoxType boxRarity);
  void OpenFirstReward() { StartOpenNextReward(); }
  void StartOpenNextReward() { StartRoutine(OpenRewardsRoutine()); }
  // Cuts the reward that is showing short.
  void HideAllRewards();
  void CloseAnimation();

  void ActivateRarityParticles(CardRarity rarity);
  void DisableRarityParticles();
  static bool IsNewCard(const RewardBase& reward);
  void NewCardAnim(const RewardBase& reward);
  void UpgradeAvailable();

private:
  void UpdateBoxWIthRarity(BoxType type);
  Routine OpenRewardsRoutine();
  void OpenNextReward();
  void StartPanel(const std::shared_ptr<RewardBase>& reward);
  void SetParticleColorByReward(const RewardBase* reward);
  void Announce(std::string text);
  Routine UpgradeAvailableRoutine(float duration);
  int RewardsLeft() const { return static_cast<int>(rewards.size()) - rewardIndex; }

  std::deque<std::pair<RewardList, BoxType>> waiting_;
};

// Starts the sequence, whose own object is inactive between openings.
class BoxOpenListener : public Component {
public:
  Handle<BoxOpenAnimation> holder;

  void OnEnable() override;
  void StartAnimation(const RewardList& rewards, BoxType rarity);
};

}  // namespace kv
