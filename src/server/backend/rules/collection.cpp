/*
 * Sets a user's lineup and raises single cards by a level, checking ids against the cards in
 * Content and writing the outcome to the Account.
 */
#include "server/backend/rules/collection.h"

#include <algorithm>

#include "server/backend/rules/wallet.h"

namespace kv::server {
namespace {

void LineUp(Account& user, const Content& content, const std::vector<int>& ids, CardType kind) {
  for (const int id : ids) {
    RequireCard(content, id, kind);
    Require(user.cards.contains(id), "the card is not owned");
    // Looks at the lineup built so far, so a repeat within either list is caught.
    Require(std::ranges::count(user.lineup, id) == 0, "a card is lined up twice");
    user.lineup.push_back(id);
  }
}

}  // namespace

const Card& RequireCard(const Content& content, int id, CardType kind) {
  const Card* card = content.cards.Find(id);
  Require(card != nullptr && card->kind == kind, "no such card");
  return *card;
}

void SetLineup(Account& user, const Content& content, const std::vector<int>& players,
               const std::vector<int>& magic) {
  Require(players.size() == kLineupPlayers && magic.size() == kLineupMagic, "wrong lineup size");
  user.lineup.clear();
  LineUp(user, content, players, CardType::Player);
  LineUp(user, content, magic, CardType::Magic);
}

void UpgradeCard(Account& user, const Content& content, const Card& card) {
  // Comes before the indexing below, which would add a holding for a card that is not owned.
  Require(user.cards.contains(card.id), "the card is not owned");
  Holding& holding = user.cards[card.id];
  const Upgrade* upgrade = content.UpgradeFrom(card, holding.level);
  Require(upgrade != nullptr, "the card is at its top level");
  Require(holding.copies >= upgrade->copies, "too few copies");
  // Credit cuts a gain at the cap without refusing, so an upgrade whose experience does not fit
  // whole is turned down here, before cash or copies are spent.
  Require(Fits(user.balances.experience, upgrade->experience), "the experience is at its cap");
  Charge(user, {Currency::Cash, upgrade->cash});
  holding.copies -= upgrade->copies;
  ++holding.level;
  Credit(user.balances.experience, upgrade->experience);
}

}  // namespace kv::server
