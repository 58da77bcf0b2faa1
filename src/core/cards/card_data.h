// The one record of a card, player or magic, wherever in the game it appears.
#pragma once

#include <memory>
#include <string>

#include "core/cards/card_ref.h"
#include "protocol/kinds.h"

namespace kv {

class Skill;

// Chooses a magic card's panel in the collection; the match rules never read it.
enum class MagicType {
  ShockMagic = 1,
  AreaShockMagic = 2,
  KeeperShockMagic = 3,
  AttackBoostMagic = 4,
  MagicBoost = 5,
  KeeperHealMagic = 6,
  DefenseBoostMagic = 7,
  HealMagic = 8,
  BoostKeeperMagic = 9,
  AreaHealMagic = 10,
};

struct CardData {
  // Stands in the upgrade's price, experience or needed copies when there is no next level.
  static constexpr int kNoNextLevel = -1;

  int id = 0;  // Players count from 1, magic cards from 101.
  int attack = 0;
  int defense = 0;
  int mana = 0;
  CardRarity rarity{};
  std::shared_ptr<Skill> skill;  // May be empty.
  bool charge = false;
  std::string name;
  std::string team;  // On a magic card, the description.
  std::string description;
  bool owned = false;
  bool linedUp = false;
  int lvl = 0;
  int repeatedCount = 0;  // Copies held toward the next level.
  int repeatedNeededNextLevel = 0;
  int improveCost = 0;  // In cash.
  int improveExp = 0;
  bool isPlayer = false;
  int skillId = 0;
  std::string skillDesc;
  MagicType typeMagic{};
  int basePower = 0;
  int unlockDivision = 0;
  bool isNew = false;  // Just obtained, and not looked at yet.
  CardRef nextData;    // The same card one level up; may be empty.
  std::string dataRawString;

  // The working record of a card in play. It shares the skill and has no collection state.
  CardRef CopyForPlay() const;

  CardType Type() const { return isPlayer ? CardType::Player : CardType::Magic; }
  int GetPower() const { return basePower + lvl - 1; }
  bool IsAtHighestLevel() const;
  bool HasCopiesToLevelUp() const;
  std::string ToString() const;
};

}  // namespace kv
