// What the card widgets and pop-ups say and show alike about a card.
#pragma once

#include <string>

#include "core/cards/card_data.h"

namespace kv {

class I18N;
class Image;

// Name and level, kind, and rarity.
void ShowCardHeadings(const CardData& card, I18N& title, I18N& type, I18N& rarity);

// The copies held against those needed; the bar shines when they are enough for an upgrade.
void ShowCopiesBar(const CardData& card, Image& bar);
std::string HeldAndNeeded(const CardData& card, std::string_view separator);

bool CanBeUpgraded(const CardData& card);

}  // namespace kv
