/*
 * Fills the large display of a player card from its record, with the skill text going to one of
 * two labels.
 */
#include "match/mulligan/mulligan_card.h"

#include "core/cards/card_data.h"
#include "core/pictures/card_image_helper.h"
#include "match/skills/skill.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void MulliganCard::Init(const CardRef& data) {
  cd = data;
  manaCost->SetNumber(cd->mana);
  attack->SetNumber(cd->attack);
  defense->SetNumber(cd->defense);
  // Both labels are emptied first, so showing another card leaves no old text in the one not used.
  // A card without a skill takes the `team` branch.
  nameText->text.clear();
  team->text.clear();
  const bool actsOnItself = cd->skill && cd->skill->target == TargetType::Self;
  (actsOnItself ? nameText : team)->text = cd->skillDesc;
  rarity->sprite = CardImageHelper::GetRarityBgColors(cd->rarity);
  rarityBorder->sprite = CardImageHelper::GetRarityBorderImages(cd->rarity);
  face->sprite = CardImageHelper::GetPlayerSprite(cd->id);
}

}  // namespace kv
