/*
 * Reads the player and magic cards into the catalogue and refuses a set that the game could not
 * play with. LoadCards runs LoadFile once per card file; that reads each card through ReadCard and
 * its helpers and collects the starter lineup. The checks on the whole catalogue come in between
 * and afterwards, and their place in the order decides which cards they see. The upgrade tables
 * must be in the content beforehand, because they set how many levels a card has.
 */
#include <algorithm>

#include <fmt/core.h>

#include "server/backend/content/loaders.h"

namespace kv::server {
namespace {

constexpr int kMostMana = 5;
constexpr std::array<std::string_view, 11> kEffects{
    "sk_silence",         "sk_doublestrike",     "sk_taunt",  "sk_haste",
    "sk_attack",          "sk_defense",          "sk_damage", "sk_heal",
    "sk_attack_overtime", "sk_defense_overtime", "sk_freeze"};

// What differs between the two card files. Ids in a file run on without gaps from firstId, and
// lineupSize is both the number of starters it must name and the highest starter position.
struct CardFile {
  CardType kind;
  const char* name;
  int firstId;
  int lineupSize;
};

constexpr CardFile kPlayerFile{CardType::Player, "cards/players.json", 1, kLineupPlayers};
constexpr CardFile kMagicFile{CardType::Magic, "cards/magic.json", kFirstMagicId, kLineupMagic};

bool ActsOnKeepers(std::string_view effect) {
  return effect == "sk_damage" || effect == "sk_heal" || effect == "sk_defense";
}

// Maps each effect to its strength, 1 to 99. The checks are made on the amount rather than on the
// whole object, so a complaint names the effect at fault.
std::map<std::string, int> ReadSkills(const Entry& entry, Target target) {
  const bool aimsAtKeeper = target == Target::FriendlyKeeper || target == Target::EnemyKeeper;
  std::map<std::string, int> skills;
  for (const auto& [effect, amount] : entry.Members()) {
    amount.Check(std::ranges::count(kEffects, effect) > 0, "is no known effect");
    amount.Check(!aimsAtKeeper || ActsOnKeepers(effect), "does nothing to a keeper");
    skills[effect] = amount.Int(1, kLargestStat);
  }
  return skills;
}

// Needs the card's kind and target, so ReadCard must have filled those in before it reads the
// levels.
CardLevel ReadLevel(const Entry& entry, const Card& card) {
  CardLevel level;
  if (entry.Has("skills")) level.skills = ReadSkills(entry["skills"], card.target);
  if (card.kind == CardType::Player) {
    level.attack = entry["attack"].Int(0, kLargestStat);
    level.defense = entry["defense"].Int(1, kLargestStat);
  } else {
    entry.Check(!level.skills.empty(), "needs a skill");
    // A defence that is absent and one written as 0 both pass.
    entry.Check(entry.OptionalInt("defense") == 0, "must have no defence");
  }
  return level;
}

// An absent target is read as 0, and AllEnemy is the highest number accepted. Self is left to
// players: a magic card that aims at itself is refused.
Target ReadTarget(const Entry& entry, CardType kind) {
  const Target target{entry.OptionalInt("target", static_cast<int>(Target::AllEnemy))};
  entry.Check(target != Target::None && (kind == CardType::Player || target != Target::Self),
              "has a target that can never be played");
  return target;
}

// The caller passes the one id that fits this position, so a gap, a duplicate or a swapped pair of
// cards is refused at the first card out of step.
Card ReadCard(const Content& content, const Entry& entry, CardType kind, int id) {
  Card card{.id = entry["id"].Int(id, id),
            .kind = kind,
            .rarity = CardRarity{entry["rarity"].Int(1, kRarities.size())},
            .mana = entry["mana"].Int(0, kMostMana),
            .unlockDivision = entry["unlock_level"].Int(kTopDivision, kLowestDivision),
            .target = ReadTarget(entry, kind),
            .name = entry["name"].Text(),
            .team = entry.OptionalText("team"),
            .description = entry["desc"].Text(),
            .skillDescription = entry.OptionalText("skills_desc")};
  // Each upgrade leads from one level to the next, so a rarity with 9 upgrades needs exactly 10
  // levels. The sum is at least 1, which lets CheckTutorialPlayers use levels.front().
  const int levels = static_cast<int>(content.upgrades.at(card.rarity).size()) + 1;
  for (const Entry& level : entry["levels"].Items(levels, levels)) {
    card.levels.push_back(ReadLevel(level, card));
  }
  return card;
}

void LoadFile(Content& content, const CardFile& kind, const Entry& file) {
  // With at most this many cards, the ids of players, which start at 1, stay below the first magic
  // id.
  constexpr int kMostCards = kFirstMagicId - 1;
  std::map<int, int> starters;
  int id = kind.firstId;
  for (const Entry& entry : file.Items(kind.lineupSize, kMostCards)) {
    const Card& card = content.cards.byId[id] = ReadCard(content, entry, kind.kind, id);
    if (entry.Has("starter")) {
      const Entry starter = entry["starter"];
      // The map is keyed by position, so emplace fails when an earlier card has claimed the same
      // one.
      starter.Check(starters.emplace(starter.Int(1, kind.lineupSize), id).second, "is taken");
      starter.Check(card.UnlockedIn(kLowestDivision), "must be unlocked from the start");
    }
    ++id;
  }
  // Positions are unique and lie between 1 and lineupSize, so the right count means that no
  // position is empty.
  file.Check(std::ssize(starters) == kind.lineupSize,
             fmt::format("needs {} starters", kind.lineupSize));
  // The map yields positions in rising order, whatever the order in the file: card 9 at position 1
  // and card 7 at position 2 give 9, 7.
  for (const auto& [position, starter] : starters) content.cards.starterLineup.push_back(starter);
}

bool IsStarter(const CardCatalogue& cards, const Card& card) {
  return std::ranges::count(cards.starterLineup, card.id) > 0;
}

// The tutorial deals a plain player on each of its first turns, then teaches a lineup swap.
void CheckTutorialPlayers(const CardCatalogue& cards, const Entry& file) {
  constexpr int kGuidedTurns = 3;
  // Each turn needs as many cheap starters as turns so far, so that a new one is left for every
  // turn. Costs of 1, 2 and 3 pass; costs of 1, 3 and 3 fail at turn 2, where only one starter
  // costs at most 2.
  for (int turn = 1; turn <= kGuidedTurns; ++turn) {
    const CardList playable = cards.Where([&](const Card& card) {
      return IsStarter(cards, card) && card.mana <= turn && card.levels.front().skills.empty();
    });
    file.Check(std::ssize(playable) >= turn,
               fmt::format("needs {0} starters without a skill that cost at most {0}", turn));
  }
  const CardList substitutes = cards.Where([&](const Card& card) {
    return !IsStarter(cards, card) && card.UnlockedIn(kLowestDivision);
  });
  file.Check(!substitutes.empty(), "needs a player of the lowest division who is no starter");
}

// Boxes and the shop promise cards of every rarity to every user.
void CheckRarities(const CardCatalogue& cards, const Entry& file) {
  for (const CardRarity rarity : kRarities) {
    const CardList available = cards.Where([&](const Card& card) {
      return card.rarity == rarity && card.UnlockedIn(kLowestDivision);
    });
    file.Check(!available.empty(),
               fmt::format("needs a {} card in the lowest division", NameOf(rarity)));
  }
}

}  // namespace

void LoadCards(Content& content, const std::filesystem::path& folder) {
  const Entry players = Entry::Load(folder, kPlayerFile.name);
  LoadFile(content, kPlayerFile, players);
  // Must run before the magic cards are loaded, or a magic card could pass for the substitute
  // player.
  CheckTutorialPlayers(content.cards, players);
  LoadFile(content, kMagicFile, Entry::Load(folder, kMagicFile.name));
  // Runs last because a magic card may also provide a rarity. A complaint still names the players'
  // file.
  CheckRarities(content.cards, players);
}

}  // namespace kv::server
