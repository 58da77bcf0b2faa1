/*
 * Copies a card's data onto the images and labels of one face. Players go through ShowPlayer and
 * magic cards through ShowMagic, with TintMagicBorder as a separate call. Nothing here shows or
 * hides an object.
 */
#include "match_view/cards/card_view.h"

#include "core/cards/card_data.h"
#include "core/pictures/card_image_helper.h"
#include "match/skills/skill.h"

namespace kv {

void CardView::ShowNumbers(const CardData& card) const {
  mana->SetNumber(card.mana);
  attack->SetNumber(card.attack);
  defense->SetNumber(card.defense);
}

void CardView::ShowPortrait(const CardData& card) const {
  face->sprite = CardImageHelper::GetPlayerSprite(card.id);
  rarityBG->sprite = CardImageHelper::GetRarityBgColors(card.rarity);
  borderCard->sprite = CardImageHelper::GetRarityBorderImages(card.rarity);
}

void CardView::ShowSkill(const CardData& card) const {
  // Both labels are emptied first, or a reused face could keep the previous card's text in the
  // other one. A card without a skill object writes to `otherDescription`.
  description->text.clear();
  otherDescription->text.clear();
  const bool actsOnItself = card.skill && card.skill->target == TargetType::Self;
  (actsOnItself ? description : otherDescription)->text = card.skillDesc;
}

void CardView::ShowPlayer(const CardData& card) const {
  ShowNumbers(card);
  ShowSkill(card);
  ShowPortrait(card);
}

void CardView::ShowMagic(const CardData& card) const {
  mana->SetNumber(card.mana);
  description->text = card.description;
  magicCardBG->sprite = CardImageHelper::GetMagicImage(card.id);
}

void CardView::TintMagicBorder(const CardData& card, const std::vector<Color>& colors) const {
  // Rarities count from 1, so rarity 1 takes colors[0] and rarity 4 takes colors[3].
  magicBorderCard->color =
      colors.at(static_cast<int>(card.rarity) - 1).WithAlpha(magicBorderCard->color.a);
}

}  // namespace kv
