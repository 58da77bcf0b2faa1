/*
 * Rolls a box in stages: its cash, then the number of copies for each rarity, then the cards that
 * those copies belong to. RollBox only reads the account and builds a Reward. GrantBox and
 * DeliverBox hand that to the wallet, which changes the account.
 */
#include "server/backend/rules/loot.h"

#include <algorithm>

namespace kv::server {
namespace {

using CopiesByRarity = std::map<CardRarity, int>;

// Guaranteed copies count towards the size of the box. With 10 cards, 3 of them guaranteed above
// common, `left` is 7: one common copy and 6 weighted rolls.
CopiesByRarity RollRarities(const World& world, const BoxKind& box) {
  CopiesByRarity copies = box.guaranteed;
  int left = box.cards;
  for (const auto& [rarity, count] : copies) left -= count;
  // One copy is always common, which leaves room for a first substitute.
  copies[CardRarity::Common] = 1;
  while (--left > 0) ++copies[world.random.PickWeighted(world.content.boxes.rarityWeights)];
  return copies;
}

// Copies come in a few stacks, so that even a large box opens in a handful of steps.
void DealStacks(Reward& reward, Random& random, CardList pool, int copies, int mostStacks) {
  std::vector<int> stacks;
  // Drawing removes the card from the pool, so each stack is a different card and begins with one
  // copy. 10 copies in at most 3 stacks give 3 cards, and the other 7 copies fall on those at
  // random.
  while (std::ssize(stacks) < std::min(copies, mostStacks) && !pool.empty()) {
    stacks.push_back(random.Draw(pool)->id);
    ++reward.copiesByCard[stacks.back()];
  }
  for (auto left = copies - std::ssize(stacks); left > 0; --left) {
    ++reward.copiesByCard[random.Pick(stacks)];
  }
}

// The lineup tutorial needs a player on the bench, so the first box always brings one.
int PickFirstSubstitute(const Account& user, const World& world, int division) {
  CardList pool = world.content.cards.Where([&](const Card& card) {
    return card.kind == CardType::Player && card.UnlockedIn(division) &&
           !user.cards.contains(card.id);
  });
  const CardRarity plainest = std::ranges::min(pool, {}, &Card::rarity)->rarity;
  std::erase_if(pool, [&](const Card* card) { return card->rarity != plainest; });
  return world.random.Pick(pool)->id;
}

Reward RollBox(const Account& user, const World& world, int kind, int division) {
  const BoxKind box = world.content.BoxIn(division, kind);
  Reward reward{.cash = world.random.Between(box.cashMin, box.cashMax)};
  CopiesByRarity copies = RollRarities(world, box);
  // Lineup cards are distinct and owned, so equal sizes mean an empty bench. The substitute
  // replaces the one sure common copy, whatever its own rarity, and the box keeps its size.
  if (user.cards.size() == user.lineup.size()) {
    --copies[CardRarity::Common];
    ++reward.copiesByCard[PickFirstSubstitute(user, world, division)];
  }
  for (const CardRarity rarity : kRarities) {
    const CardList pool = world.content.cards.Where(
        [&](const Card& card) { return card.rarity == rarity && card.UnlockedIn(division); });
    const int stepsAboveCommon = static_cast<int>(rarity) - static_cast<int>(CardRarity::Common);
    // With `box.stacks` at 4, a rarity two steps above common gets at most 2 stacks.
    const int stacks = std::max(1, box.stacks - stepsAboveCommon);
    DealStacks(reward, world.random, pool, copies[rarity], stacks);
  }
  return reward;
}

}  // namespace

Reward GrantBox(Account& user, const World& world, int kind, int division) {
  return Grant(user, RollBox(user, world, kind, division));
}

Reward DeliverBox(Account& user, const World& world, int kind, int division) {
  const Reward reward = RollBox(user, world, kind, division);
  Deliver(user, reward);
  return reward;
}

}  // namespace kv::server
