/*
 * Fills one small card widget from a card. Init picks the path for players or magic cards; each
 * path switches the parts of its kind on, sets its own picture and ends in Fill, which stores the
 * card and shows what both kinds share. The ShowLevel, ShowCopies and ShowNewMark steps read the
 * stored card, so they work only after Fill has set it.
 */
#include "collection/card_widget.h"

#include "collection/card_captions.h"
#include "collection/lineup/line_up_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/translations/i18n.h"
#include "match/skills/skill.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void CardWidget::Init(const CardRef& card) {
  if (card->isPlayer) {
    InitCard(card);
  } else {
    InitMagicCard(card);
  }
}

void CardWidget::InitCard(const CardRef& card) {
  ShowKind(true);
  face->sprite = CardImageHelper::GetPlayerSprite(card->id);
  attack->SetNumber(card->attack);
  defense->SetNumber(card->defense);
  Fill(card);
}

void CardWidget::InitMagicCard(const CardRef& card) {
  ShowKind(false);
  magicImage->sprite = CardImageHelper::GetMagicImage(card->id);
  if (borderRarityMagic) {
    borderRarityMagic->sprite = CardImageHelper::GetRarityMagicBorderImage(card->rarity);
  }
  Fill(card);
}

// Needs a card, so call it only after one of the Init methods.
bool CardWidget::IsMaxLevel() const {
  return cd->IsAtHighestLevel();
}

void CardWidget::Fill(const CardRef& card) {
  // Must come first: the rest of this method and the steps it calls read cd.
  cd = card;
  manaCost->SetNumber(cd->mana);
  // A skill without effects counts as none; the icon is then hidden and its old sprite left in
  // place.
  const bool hasSkill = cd->skill && !cd->skill->effectList.empty();
  skillIcon->GetObject().SetActive(hasSkill);
  if (hasSkill) skillIcon->sprite = CardImageHelper::GetSkillIcon(*cd->skill);
  bgRarity->sprite = CardImageHelper::GetRarityBg(cd->rarity);
  ShowLevel();
  ShowCopies();
  ShowNewMark();
}

// Sets both ways, because the club shows one card after another in the same widget.
void CardWidget::ShowKind(bool player) {
  for (const auto& picture : {face, shirt, bg, bgRarity}) picture->GetObject().SetActive(player);
  // The number's parent is switched, so whatever shares that parent shows and hides with it.
  for (const auto& number : {attack, defense}) number->GetObject().Parent()->SetActive(player);
  face->GetObject().localScale = player ? Vec3(1) : MagicSize;
  magicImage->GetObject().SetActive(!player);
  if (borderRarityMagic) borderRarityMagic->GetObject().SetActive(!player);
}

void CardWidget::ShowLevel() {
  if (levelFrame) levelFrame->sprite = CardImageHelper::GetRarityLevelFrameImages(cd->rarity);
  if (!level) return;
  level->GetObject().Get<I18N>()->setKey("user_level", std::to_string(cd->lvl));
  // Without a line-up manager the label keeps the outline colour it has.
  if (LineUpManager::instance) {
    level->style.outlineColor = LineUpManager::instance->LevelOutline(cd->rarity);
  }
}

void CardWidget::ShowCopies() {
  if (repeated) repeated->text = HeldAndNeeded(*cd, " / ");
  arrows->SetActive(CanBeUpgraded(*cd));
  ShowCopiesBar(*cd, *levelBar);
  // At the highest level there is nothing left to collect, so the bar is hidden whatever
  // ShowCopiesBar put in it.
  levelBar->GetObject().SetActive(!IsMaxLevel());
}

void CardWidget::ShowNewMark() {
  // Only newImage is tested, so a template that wires it must wire newOutline as well.
  if (!newImage) return;
  newImage->SetActive(cd->isNew);
  newOutline->SetActive(cd->isNew);
}

}  // namespace kv
