#include "server/backend/rules/computer_rival.h"

#include <algorithm>

namespace kv::server {
namespace {

// The most that each place in the lineup may cost, so that the rival has plays from the first turn.
constexpr std::array<int, kLineupPlayers> kPlayerCurve{1, 2, 2, 3, 3, 4, 5, 5};
constexpr std::array<int, kLineupMagic> kMagicCurve{2, 3, 5, 5};

constexpr int kExperienceSpreadPercent = 20;

// The computer aims other magic at single players only; the rest would clog its hand.
bool ComputerCanPlay(const Card& card) {
  if (card.kind == CardType::Player) return true;
  if (card.target == Target::Friendly || card.target == Target::Enemy) return true;
  const auto& skills = card.levels.front().skills;
  return skills.contains("sk_attack") || skills.contains("sk_defense") ||
         skills.contains("sk_damage");
}

// Keeps the cards that pass the test, unless none does.
template <typename Test>
void Prefer(CardList& pool, Test test) {
  if (std::ranges::none_of(pool, [&](const Card* card) { return test(*card); })) return;
  std::erase_if(pool, [&](const Card* card) { return !test(*card); });
}

// The level that is as far along this card's levels as the user's lineup is along its own.
int MatchingLevel(const Account& user, const Content& content, const Card& card) {
  int upgradesMade = 0;
  int upgradesPossible = 0;
  for (const int id : user.lineup) {
    upgradesMade += user.cards.at(id).level - 1;
    upgradesPossible += content.cards.At(id).TopLevel() - 1;
  }
  return 1 + upgradesMade * (card.TopLevel() - 1) / upgradesPossible;
}

CardRarity RarestOwned(const Account& user, const Content& content) {
  CardRarity rarest = CardRarity::Common;
  for (const auto& [id, holding] : user.cards)
    rarest = std::max(rarest, content.cards.At(id).rarity);
  return rarest;
}

void AddCard(Account& rival, const Account& user, const World& world, CardType kind, int mostMana) {
  CardList pool = world.content.cards.Where([&](const Card& card) {
    return card.kind == kind && card.UnlockedIn(world.DivisionOf(user).id) &&
           !rival.cards.contains(card.id);
  });
  const CardRarity rarest = RarestOwned(user, world.content);
  Prefer(pool, ComputerCanPlay);
  Prefer(pool, [&](const Card& card) { return card.rarity <= rarest; });
  Prefer(pool, [&](const Card& card) { return card.mana <= mostMana; });
  Prefer(pool, [&](const Card& card) { return card.mana >= mostMana - 1; });
  const Card& card = *world.random.Pick(pool);
  rival.cards[card.id].level = MatchingLevel(user, world.content, card);
  rival.lineup.push_back(card.id);
}

}  // namespace

Account MakeComputerRival(const Account& user, const World& world) {
  Account rival{.name = world.random.Pick(world.content.rivalNames)};
  const int spread = user.balances.experience * kExperienceSpreadPercent / 100;
  rival.balances.experience = user.balances.experience + world.random.Between(-spread, spread);
  for (const int mana : kPlayerCurve) AddCard(rival, user, world, CardType::Player, mana);
  for (const int mana : kMagicCurve) AddCard(rival, user, world, CardType::Magic, mana);
  return rival;
}

}  // namespace kv::server
