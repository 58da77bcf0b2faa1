// What the card widgets and pop-ups say and show alike about a card.
#pragma once

#include <string>
#include <vector>

#include "core/cards/card_data.h"
#include "platform/base/color.h"

namespace kv {

class I18N;
class Image;
class Label;

// Name and level, kind, and rarity.
void ShowCardHeadings(const CardData& card, I18N& title, I18N& type, I18N& rarity);

// Writes a player's skill into the label for what it acts on, and empties the other.
void ShowSkillDescription(const CardData& card, Label& onItself, Label& onOthers);

void ShowPortrait(const CardData& card, Image& face, Image& background, Image& border);

// `colors` begins with the four rarities. The border keeps its alpha.
void TintByRarity(const CardData& card, Image& border, const std::vector<Color>& colors);

// The copies held against those needed; the bar shines when they are enough for an upgrade.
void ShowCopiesBar(const CardData& card, Image& bar);
std::string HeldAndNeeded(const CardData& card, std::string_view separator);

bool CanBeUpgraded(const CardData& card);

}  // namespace kv
