/*
 * Fills the large display of a magic card from its record, and can also remember the card that the
 * record came from.
 */
#include "match/mulligan/mulligan_magic_card.h"

#include "core/pictures/card_image_helper.h"
#include "match/hand/card_magic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void MulliganMagicCard::Init(CardMagic& magic) {
  Init(magic.data);
  // Has to follow the other Init, which clears `card`.
  card = magic;
}

void MulliganMagicCard::Init(const CardRef& data) {
  card = nullptr;
  manaCost->SetNumber(data->mana);
  title->text = data->name;
  description->text = data->description;
  rarityBorder->sprite = CardImageHelper::GetRarityBorderImages(data->rarity);
  face->sprite = CardImageHelper::GetMagicImage(data->id);
}

}  // namespace kv
