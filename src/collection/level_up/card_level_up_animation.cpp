/*
 * Plays a card's upgrade on an overlay that is used again and again. Init resets the overlay and
 * shows the card as it was; DecreaseCardAmount then counts the copies down, UpdateWithNewData
 * shows the next level, and AnimationDidFinish announces the upgrade and halts the animator.
 * ContinueButton fades the overlay out, raises the closing event and hides it. The player and
 * magic versions extend these steps with stats or a description, and cd stays the old card
 * throughout.
 */
#include "collection/level_up/card_level_up_animation.h"

#include "core/cards/card_data.h"
#include "core/events/home_event_manager.h"
#include "core/events/line_up_event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/sections/section_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr float kScrollPerFrame = 0.01f;
constexpr float kFadePerSecond = 1.8f;
constexpr float kLevelBadgeAlpha = 0.65f;

}  // namespace

void CardLevelUpAnimation::OnUpdate() {
  // The step is per frame, not per second, so the background scrolls faster at a higher frame
  // rate.
  if (AnimBgBool) BgImage->tileOffset.y -= kScrollPerFrame;
}

void CardLevelUpAnimation::Init(const CardRef& card, int copies) {
  SectionManager::canSwipeSection = false;
  LogDebug("Disabled swipe");
  imageAmount->fillAmount = 1;
  tick = numTicks;
  Anim = GetObject().Get<Animator>();
  // AnimationDidFinish leaves the animator disabled and FadeOut leaves the opacity at 0, so a
  // second showing needs both set back.
  Anim->SetEnabled(true);
  cg->opacity = 1;

  cd = card;
  amount = copies;
  playerName->text = cd->name;
  energy->SetNumber(cd->mana);
  experienceText->text = fmt::format("+ {} EXP.", cd->improveExp);
  ShowLevel(cd->lvl);
  ShowCopiesLeft();
  UpdateInterfaceImages();
  startAnimBg();
}

void CardLevelUpAnimation::UpdateInterfaceImages() {
  face->sprite = cd->isPlayer ? CardImageHelper::GetPlayerSprite(cd->id)
                              : CardImageHelper::GetMagicImage(cd->id);
  rarityBG->sprite = CardImageHelper::GetRarityBg(cd->rarity);
  levelBG->color = CardImageHelper::GetRarityTintColor(cd->rarity).WithAlpha(kLevelBadgeAlpha);
  rarityBorder->sprite = CardImageHelper::GetRarityBorderImages(cd->rarity);
}

void CardLevelUpAnimation::ShowLevel(int number) {
  level->text = fmt::format("{} {}", I18NDictionary::Get("info", "user_level", "Level"), number);
}

void CardLevelUpAnimation::ShowCopiesLeft() {
  // Multiplying before dividing keeps the whole-number result useful: with 20 copies, tick 8 shows
  // 20, tick 7 shows 140 / 8 = 17, and tick 0 shows 0. Dividing first would give 0 for each tick
  // below 8.
  amountText->text = fmt::format("{} / {}", tick * amount / numTicks, amount);
}

void CardLevelUpAnimation::DecreaseCardAmount() {
  --tick;
  ShowCopiesLeft();
}

void CardLevelUpAnimation::UpdateWithNewData() {
  // cd is still the card before the upgrade, hence the + 1.
  ShowLevel(cd->lvl + 1);
}

void CardLevelUpAnimation::AnimationDidFinish() {
  HomeEventManager::LevelUpEvent();
  // The animator stays halted until something enables it again, such as continueAnim.
  Anim->SetEnabled(false);
}

void CardLevelUpAnimation::stopAnimBg() {
  AnimBgBool = false;
  // The next showing then starts its scroll from 0.
  initOffsetImage();
  GetObject().SetActive(false);
}

void CardLevelUpAnimation::initOffsetImage() {
  BgImage->tileOffset.y = 0;
}

void CardLevelUpAnimation::continueAnim() {
  Anim->SetTrigger("ExitAnimation");
  Anim->SetEnabled(true);
}

void CardLevelUpAnimation::ContinueButton() {
  StartRoutine(FadeOut());
}

Routine CardLevelUpAnimation::FadeOut() {
  // From full opacity this takes about 1 / 1.8 = 0.56 seconds, whatever the frame rate. The last
  // step may take alpha below 0, so the opacity is clamped.
  for (float alpha = cg->opacity; alpha > 0;) {
    co_await EndOfFrame();
    alpha -= kFadePerSecond * Time::Delta();
    cg->opacity = Clamp01(alpha);
  }
  // Raised while the overlay is still active; stopAnimBg hides it afterwards.
  LineUpEventManager::LevelUptoMenuEvent();
  stopAnimBg();
}

void PlayerLevelUpAnimation::Init(const CardRef& card, int copies) {
  CardLevelUpAnimation::Init(card, copies);
  ShowStats(*cd);
}

void PlayerLevelUpAnimation::UpdateWithNewData() {
  // Returns before anything changes, so the old stats and the old level stay together on screen.
  if (!cd->nextData) {
    LogError("Error: card {} has no next level", cd->id);
    return;
  }
  ShowStats(*cd->nextData);
  CardLevelUpAnimation::UpdateWithNewData();
}

void PlayerLevelUpAnimation::ShowStats(const CardData& card) {
  attack->SetNumber(card.attack);
  defense->SetNumber(card.defense);
}

void MagicLevelUpAnimation::Init(const CardRef& card, int copies) {
  CardLevelUpAnimation::Init(card, copies);
  // The base Init has just written the copies here, so this must follow it. A later
  // DecreaseCardAmount writes them again.
  amountText->text.clear();
  description->text = cd->description;
  SetSkillText();
}

void MagicLevelUpAnimation::UpdateWithNewData() {
  CardLevelUpAnimation::UpdateWithNewData();
  // Without next data the old description stays, though the level above has already gone up by
  // one.
  if (cd->nextData) description->text = cd->nextData->description;
  SetSkillText();
}

void MagicLevelUpAnimation::SetSkillText() {
  improvedText->text.clear();
}

void MagicLevelUpAnimation::OnEnabled() {
  Anim->SetEnabled(true);
}

void MagicLevelUpAnimation::AnimationDidFinish() {
  LogDebug("Animation finished, levelUP");
  CardLevelUpAnimation::AnimationDidFinish();
}

}  // namespace kv
