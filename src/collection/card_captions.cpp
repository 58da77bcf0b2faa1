/*
 * Derives a card's headings, copies text and copies bar from its CardData and keeps no state.
 * CanBeUpgraded is the shared test that picks the bar's picture here and can be asked by widgets
 * too.
 */
#include "collection/card_captions.h"

#include <fmt/core.h>

#include "core/pictures/card_image_helper.h"
#include "core/translations/i18n.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/ui/image.h"

namespace kv {
namespace {

std::string RarityKey(CardRarity rarity) {
  switch (rarity) {
    case CardRarity::Rare:
      return "rarity_rare";
    case CardRarity::Epic:
      return "rarity_epic";
    case CardRarity::Legendary:
      return "rarity_legendary";
    // Any rarity not listed above reads as common.
    default:
      return "rarity_common";
  }
}

}  // namespace

void ShowCardHeadings(const CardData& card, I18N& title, I18N& type, I18N& rarity) {
  title.setKey(card.name + " -", "user_level", std::to_string(card.lvl));
  type.setKey(card.isPlayer ? "type_player" : "type_skill");
  rarity.setKey(RarityKey(card.rarity));
}

void ShowCopiesBar(const CardData& card, Image& bar) {
  bar.sprite = CanBeUpgraded(card) ? CardImageHelper::GetRarityBar(CardImageHelper::kUpgradeBar)
                                   : CardImageHelper::GetRarityBar(card.rarity);
  // Converted to float first, since whole-number division would give 0 for 3 of 4 copies instead
  // of 0.75. Spare copies push the value above 1.
  bar.fillAmount =
      static_cast<float>(card.repeatedCount) / static_cast<float>(card.repeatedNeededNextLevel);
}

std::string HeldAndNeeded(const CardData& card, std::string_view separator) {
  // Tested first, so a card at its highest level shows no counts.
  if (card.IsAtHighestLevel()) return I18NDictionary::Get("lineups", "lineup_max", "Max");
  return fmt::format("{}{}{}", card.repeatedCount, separator, card.repeatedNeededNextLevel);
}

bool CanBeUpgraded(const CardData& card) {
  // Exactly enough copies will do, but no number of them upgrades a card at its highest level.
  return card.repeatedCount >= card.repeatedNeededNextLevel && !card.IsAtHighestLevel();
}

}  // namespace kv
