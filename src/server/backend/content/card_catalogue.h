// Every card of the game, at every level.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "protocol/kinds.h"

namespace kv::server {

inline constexpr int kFirstMagicId = 101;
inline constexpr int kLineupPlayers = 8;
inline constexpr int kLineupMagic = 4;
// Divisions count down as a user climbs, so a smaller number is a higher division.
inline constexpr int kLowestDivision = 9;
inline constexpr int kTopDivision = 1;

enum class Target {
  Self,
  Friendly,
  Enemy,
  None,
  FriendlyKeeper,
  EnemyKeeper,
  AllFriendly,
  AllEnemy
};

inline constexpr std::array kRarities{CardRarity::Common, CardRarity::Rare, CardRarity::Epic,
                                      CardRarity::Legendary};

struct CardLevel {
  int attack = 0;
  int defense = 0;
  std::map<std::string, int> skills;
};

struct Card {
  int id = 0;
  CardType kind = CardType::Player;
  CardRarity rarity = CardRarity::Common;
  int mana = 0;
  int unlockDivision = kLowestDivision;
  Target target = Target::Self;
  std::string name;
  std::string team;
  std::string description;
  std::string skillDescription;
  std::vector<CardLevel> levels;

  // Levels count from 1, so the number of entries is also the highest level; a card without
  // entries gives 0.
  int TopLevel() const { return static_cast<int>(levels.size()); }
  // A card that unlocks in division 7 is open in 7 down to 1 and closed in 8 and 9.
  bool UnlockedIn(int division) const { return division <= unlockDivision; }
};

using CardList = std::vector<const Card*>;

struct CardCatalogue {
  std::map<int, Card> byId;
  // The players in order, then the magic cards.
  std::vector<int> starterLineup;

  // Null for an unknown id.
  const Card* Find(int id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : &found->second;
  }

  // Throws std::out_of_range for an unknown id, where Find gives null.
  const Card& At(int id) const { return byId.at(id); }

  template <typename Test>
  CardList Where(Test test) const {
    // The pointers lead into byId, so they hold only while its entries do; the cards come in
    // ascending order of id.
    CardList cards;
    for (const auto& [id, card] : byId) {
      if (test(card)) cards.push_back(&card);
    }
    return cards;
  }
};

}  // namespace kv::server
