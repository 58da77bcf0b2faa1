/*
 * Makes the in-play copy of a card, judges its upgrade state and writes it as one line of text.
 * The two upgrade tests read the numbers that came with the card, where kNoNextLevel marks a
 * missing next level.
 */
#include "core/cards/card_data.h"

#include <array>
#include <span>

#include <fmt/core.h>

namespace kv {
namespace {

// The order of both name lists must follow the enum values from 1 up, because NameOf finds a name
// by position.
constexpr std::array kRarityNames = {"Common", "Rare", "Epic", "Legendary"};
constexpr std::array kMagicTypeNames = {"ShockMagic",        "AreaShockMagic", "KeeperShockMagic",
                                        "AttackBoostMagic",  "MagicBoost",     "KeeperHealMagic",
                                        "DefenseBoostMagic", "HealMagic",      "BoostKeeperMagic",
                                        "AreaHealMagic"};

// `names` belong to the values from 1 up; any other value is written as its number.
template <typename Enum>
std::string NameOf(Enum value, std::span<const char* const> names) {
  // MagicBoost is 5 and takes names[4]. An unset type is 0, which fails the range test and is
  // written as "0".
  const int number = static_cast<int>(value);
  return number >= 1 && number <= std::ssize(names) ? names[number - 1] : std::to_string(number);
}

}  // namespace

// Fields not named here fall back to their defaults, so the copy has a base power of 0 and no
// needed copies, and HasCopiesToLevelUp is false for it. The skill and the next-level record are
// shared pointers, not duplicates. A new field of CardData reaches cards in play only if it is
// added here, in declaration order.
CardRef CardData::CopyForPlay() const {
  return std::make_shared<CardData>(CardData{.id = id,
                                             .attack = attack,
                                             .defense = defense,
                                             .mana = mana,
                                             .rarity = rarity,
                                             .skill = skill,
                                             .charge = charge,
                                             .name = name,
                                             .team = team,
                                             .description = description,
                                             .lvl = lvl,
                                             .isPlayer = isPlayer,
                                             .skillId = skillId,
                                             .skillDesc = skillDesc,
                                             .nextData = nextData});
}

// One marker among the three is enough.
bool CardData::IsAtHighestLevel() const {
  return improveCost == kNoNextLevel || improveExp == kNoNextLevel ||
         repeatedNeededNextLevel == kNoNextLevel;
}

bool CardData::HasCopiesToLevelUp() const {
  // The first test keeps out 0 and kNoNextLevel. Without it, a card with 0 copies and -1 needed
  // would pass, since 0 >= -1.
  return repeatedNeededNextLevel > 0 && repeatedCount >= repeatedNeededNextLevel;
}

std::string CardData::ToString() const {
  return fmt::format(
      "[CardData: Id={}, Attack={}, Defense={}, Mana={}, Rarity={}, Name={}, Level={}, "
      "TypeMagic={}]",
      id, attack, defense, mana, NameOf(rarity, kRarityNames), name, lvl,
      NameOf(typeMagic, kMagicTypeNames));
}

}  // namespace kv
