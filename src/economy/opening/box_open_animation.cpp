/*
 * Plays the opening of a box and shows its rewards one by one. The listener passes the event's
 * rewards to Play, which either queues them or activates the object and resets it through Init.
 * Each later step runs OpenRewardsRoutine, which shows the reward at rewardIndex and moves the
 * index on. When none is left the fade-out is triggered, and CloseAnimation then starts the next
 * waiting box or announces the end. The object's active state doubles as the sign that an opening
 * is running.
 */
#include "economy/opening/box_open_animation.h"

#include "core/display/display.h"
#include "core/events/event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/sections/section_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "economy/opening/balance_reward_panels.h"
#include "economy/opening/card_reward_panels.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/effects/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr float kBeatSeconds = 0.01f;
constexpr float kAnnouncementSeconds = 0.3f;

}  // namespace

void BoxOpenListener::OnEnable() {
  Listen(EventManager::OpenBox, &BoxOpenListener::StartAnimation);
}

void BoxOpenListener::StartAnimation(const RewardList& rewards, BoxType rarity) {
  // An empty list opens nothing, so no end of an opening is announced for it either.
  if (!rewards.empty()) holder->Play(rewards, rarity);
}

// A box that is opened while another one is being shown, as when two replies overlap, waits: every
// reward that the user has been given is seen.
void BoxOpenAnimation::Play(const RewardList& list, BoxType boxRarity) {
  if (GetObject().IsActive()) {
    waiting_.emplace_back(list, boxRarity);
    return;
  }
  GetObject().SetActive(true);
  Init(list, boxRarity);
}

void BoxOpenAnimation::Init(const RewardList& list, BoxType boxRarity) {
  // Undone in OnDisable, which runs however the object gets switched off.
  DisableSwipe();
  rewards = list;
  rewardIndex = 0;
  itemsLeftText->SetNumber(RewardsLeft());
  UpdateBoxWIthRarity(boxRarity);
  DisableRarityParticles();
  SetShown(upgradeText, false);
  // StartPanel only shows panels, so those left from an earlier opening must be hidden here.
  for (const auto& panel : GetObject().GetAllInChildren<RewardPanel>()) SetShown(panel, false);
}

void BoxOpenAnimation::UpdateBoxWIthRarity(BoxType type) {
  // The type's number picks the pictures: for 2 they are box_2_1, box_2_2, box_2_3_1 and
  // box_2_3_2.
  const std::string path = fmt::format("Boxes/open_anim/box_{}", static_cast<int>(type));
  box1->sprite = LoadPicture(path + "_1");
  box2->sprite = LoadPicture(path + "_2");
  box3_1->sprite = LoadPicture(path + "_3_1");
  box3_2->sprite = LoadPicture(path + "_3_2");
}

Routine BoxOpenAnimation::OpenRewardsRoutine() {
  DisableRarityParticles();
  co_await Seconds(kBeatSeconds);
  // The trigger is only for moving between rewards. With three of them it fires before the second
  // and the third; the first call skips it, and the fourth goes on to the fade-out.
  if (rewardIndex > 0 && RewardsLeft() > 0) {
    GetObject().Get<Animator>()->SetTrigger("next_reward");
    co_await Seconds(kBeatSeconds);
  }
  // Made transparent before it is activated, or the last announcement would appear again with the
  // new reward.
  upgradeText->Get<Group>()->opacity = 0;
  upgradeText->SetActive(true);
  OpenNextReward();
}

void BoxOpenAnimation::OpenNextReward() {
  if (RewardsLeft() <= 0) return GetObject().Get<Animator>()->SetTrigger("fadeout");
  StartPanel(rewards.at(rewardIndex));
  // Moved on before the count and the colour are read, so both speak of what is still to come.
  // With three rewards, the first call shows number 0, sets the label to 2 and takes the colour
  // from number 1.
  ++rewardIndex;
  itemsLeftText->SetNumber(RewardsLeft());
  if (RewardsLeft() > 0) {
    SetParticleColorByReward(rewards.at(rewardIndex).get());
  } else {
    part->Stop();
  }
}

void BoxOpenAnimation::StartPanel(const std::shared_ptr<RewardBase>& reward) {
  if (!reward) return;
  Handle<RewardPanel> panel;
  // The tests don't exclude each other: if two match, the later one decides the panel.
  if (reward->As<CardReward>()) panel = playerAnim;
  if (reward->As<MagicCardReward>()) panel = magicAnim;
  if (reward->As<CoinsReward>()) panel = coinsAnim;
  if (reward->As<CashReward>()) panel = cashAnim;
  SetShown(panel, true);
  panel->Init(reward);
}

void BoxOpenAnimation::SetParticleColorByReward(const RewardBase* reward) {
  // Rewards that are not cards, and an empty one, get the colour of a common card.
  const auto* card = reward ? reward->As<AnyCardReward>() : nullptr;
  part->startColor =
      CardImageHelper::GetRarityTintColor(card ? card->cd->rarity : CardRarity::Common);
}

// Common cards light nothing. Nothing is switched off here; OpenRewardsRoutine clears the
// particles before each reward.
void BoxOpenAnimation::ActivateRarityParticles(CardRarity rarity) {
  if (rarity == CardRarity::Legendary) yellowParticles->SetActive(true);
  if (rarity == CardRarity::Epic) greenParticles->SetActive(true);
  if (rarity == CardRarity::Rare) blueParticles->SetActive(true);
}

void BoxOpenAnimation::DisableRarityParticles() {
  for (const auto& each : {blueParticles, greenParticles, yellowParticles}) each->SetActive(false);
}

bool BoxOpenAnimation::IsNewCard(const RewardBase& reward) {
  const auto* card = reward.As<AnyCardReward>();
  return card && card->cd->isNew;
}

void BoxOpenAnimation::NewCardAnim(const RewardBase& reward) {
  if (IsNewCard(reward)) Announce(I18NDictionary::Get("box_open", "new_card", "New!"));
}

void BoxOpenAnimation::UpgradeAvailable() {
  Announce(I18NDictionary::Get("box_open", "upgrade_available", "Upgrade available!"));
}

void BoxOpenAnimation::Announce(std::string text) {
  upgradeText->Get<Label>()->text = std::move(text);
  StartRoutine(UpgradeAvailableRoutine(kAnnouncementSeconds));
}

Routine BoxOpenAnimation::UpgradeAvailableRoutine(float duration) {
  // The text rises or falls to its final height while it fades in; halfway through it stands
  // midway at half opacity.
  for (const Span span(duration); span.IsRunning();) {
    Vec3 position = upgradeText->LocalPosition();
    position.y = Lerp(upgradeInitialY, upgradeFinalY, span.Progress());
    upgradeText->SetLocalPosition(position);
    upgradeText->Get<Group>()->opacity = span.Progress();
    co_await EndOfFrame();
  }
}

// Which panel is showing isn't recorded, so all four are told to fade out.
void BoxOpenAnimation::HideAllRewards() {
  DisableRarityParticles();
  magicAnim->RewardFadeout();
  playerAnim->RewardFadeout();
  cashAnim->RewardFadeout();
  coinsAnim->RewardFadeout();
  upgradeText->SetActive(false);
}

// A box that waits follows at once, and the opening ends with the last box: the rewards fly into
// the header, and an advert may come, only then. The sequence covers the screen, so it must go even
// when a listener fails.
void BoxOpenAnimation::CloseAnimation() {
  if (waiting_.empty()) {
    Guarded("the end of an opening", EventManager::OpenBoxDidFinishEvent);
    GetObject().SetActive(false);
    return;
  }
  // Moved out before pop_front destroys the entry.
  const auto [list, boxRarity] = std::move(waiting_.front());
  waiting_.pop_front();
  // Must come before Play, which would find the object active and put the box back in the queue.
  // Swiping is enabled for a moment by OnDisable, and Init disables it again.
  GetObject().SetActive(false);
  Play(list, boxRarity);
}

void BoxOpenAnimation::OnDisable() {
  SectionManager::canSwipeSection = true;
  LogInfo("Enabled swipe");
}

}  // namespace kv
