/*
 * Shows a card reward and animates its copies from the number held before the reward to the number
 * held now. The base Init stores the reward and calls UpdateIntarface, which draws the state
 * before the count and then starts three routines that run side by side. Each waits for its own
 * delay, so their order on screen rests on those times alone. The subclasses supply the drawing
 * for their kind of card and may react when the bar fills.
 */
#include "economy/opening/card_reward_panels.h"

#include <fmt/format.h>

#include "collection/card_captions.h"
#include "core/display/display.h"
#include "core/events/home_event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/translations/i18n_dictionary.h"
#include "economy/opening/box_open_animation.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr float kSecondsBeforeParticles = 0.8f;

}  // namespace

const CardData& CardRewardPanel::Card() const {
  // The cast is to a reference, so a reward that holds no card throws std::bad_cast instead of
  // giving null.
  return *dynamic_cast<const AnyCardReward&>(*rewardData).cd;
}

void CardRewardPanel::UpdateIntarface() {
  const CardData& card = Card();
  ShowCard(card);
  view.mana->SetNumber(card.mana);
  nameTitle->text = card.name;
  rarity->text =
      I18NDictionary::Find("rarity", std::to_string(static_cast<int>(card.rarity))).value_or("");
  rarity->color = CardImageHelper::GetRarityTintColor(card.rarity);
  levelText->text =
      fmt::format("{} {}", I18NDictionary::Get("info", "user_level", "Level"), card.lvl);
  amountText->text = TimesText(rewardData->amount);
  ChooseLevelBar(*levelBar, card);
  // Draws the old number at once; otherwise the panel would show stale values until the first wait
  // is over.
  ShowCount(0);

  StartRoutine(AnimateProgressBar(GetAnimationTime()));
  StartRoutine(RarityParticlesRoutine());
  StartRoutine(ProgressRoutine());
}

void CardRewardPanel::ShowCount(float progress) {
  const CardData& card = Card();
  const int copies = card.repeatedCount;
  // The fill glides between its two end values, while the text below steps in whole copies.
  levelBar->fillAmount =
      Lerp(CopiesFill(Counted(copies, 0), card), CopiesFill(copies, card), progress);
  levelBarText->text = CopiesText(Counted(copies, progress), card);
}

Routine CardRewardPanel::AnimateProgressBar(float duration) {
  co_await Seconds(kSecondsBeforeCount);
  Opening().NewCardAnim(*rewardData);
  bool upgraded = false;
  for (const Span span(duration); span.IsRunning();) {
    ShowCount(span.Progress());
    if (!upgraded && AnnounceUpgradeAt(Counted(Card().repeatedCount, span.Progress()))) {
      upgraded = true;
      OnBarFilled();
    }
    co_await EndOfFrame();
  }
  // The loop stops before progress 1 is sure to be drawn, and is skipped when the duration is 0,
  // so the final number is set here.
  ShowCount(1);
  if (!upgraded) AnnounceUpgradeAt(Card().repeatedCount);
}

bool CardRewardPanel::AnnounceUpgradeAt(int copies) {
  const int needed = Card().repeatedNeededNextLevel;
  // A needed number below 1 means no upgrade to announce; without this test even 0 copies would
  // pass.
  if (needed < 1 || copies < needed) return false;
  Opening().UpgradeAvailable();
  SetBarToUpgradable();
  return true;
}

void CardRewardPanel::SetBarToUpgradable() {
  levelBar->sprite = CardImageHelper::GetRarityBarUpgradeAvailable();
}

Routine CardRewardPanel::RarityParticlesRoutine() {
  co_await Seconds(kSecondsBeforeParticles);
  Opening().ActivateRarityParticles(Card().rarity);
}

void CardPlayerRewardAnimation::Init(std::shared_ptr<RewardBase> reward) {
  CardRewardPanel::Init(std::move(reward));
  // With 12 copies of which 5 are new and 10 needed, 7 were held before, so this is false. The
  // base Init has already started the count, but the flag is not read until its first wait is
  // over.
  alreadyFull = Counted(Card().repeatedCount, 0) >= Card().repeatedNeededNextLevel;
}

void CardPlayerRewardAnimation::ShowCard(const CardData& card) {
  view.ShowPortrait(card);
  view.ShowNumbers(card);
  view.ShowSkill(card);
  levelText->color = CardImageHelper::GetRarityTintColor(card.rarity);
}

void CardPlayerRewardAnimation::OnBarFilled() {
  if (!alreadyFull) HomeEventManager::BarCompleteEvent();
}

void CardMagicRewardAnimation::ShowCard(const CardData& card) {
  view.ShowMagic(card);
  view.borderCard->sprite = CardImageHelper::GetRarityBorderImages(card.rarity);
  view.name->text = card.name;
}

}  // namespace kv
