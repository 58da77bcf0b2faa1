/*
 * Moves coins, cash and card copies in and out of an account while holding them between 0 and a
 * shared cap. Credit does the capped addition for Grant and GiveGift, and Charge does the
 * subtraction. Deliver checks the room for a whole reward first and then relies on Grant.
 */
#include "server/backend/rules/wallet.h"

#include <algorithm>
#include <utility>

#include "protocol/kinds.h"

namespace kv::server {
namespace {

// The game reads kNoStarTarget stars as no target at all.
constexpr std::int64_t kLargestBalance = kNoStarTarget - 1;

int& BalanceIn(Account& user, Currency currency) {
  // Without this, the choice below would take real money for cash.
  Require(currency != Currency::RealMoney, "only the store takes real money");
  return currency == Currency::Coins ? user.balances.coins : user.balances.cash;
}

int CopiesHeld(const Account& user, int cardId) {
  // Looks the card up without adding a holding; a card not owned counts as 0 copies.
  const auto holding = user.cards.find(cardId);
  return holding == user.cards.end() ? 0 : holding->second.copies;
}

}  // namespace

bool Fits(int balance, int amount) {
  // Summed in 64 bits, since two large ints could overflow before the comparison.
  return std::int64_t{balance} + amount <= kLargestBalance;
}

Reward& Reward::operator+=(const Reward& other) {
  coins += other.coins;
  cash += other.cash;
  for (const auto& [cardId, copies] : other.copiesByCard) copiesByCard[cardId] += copies;
  return *this;
}

int Credit(int& balance, int amount) {
  const std::int64_t sum = std::int64_t{balance} + amount;
  const int before =
      std::exchange(balance, static_cast<int>(std::clamp<std::int64_t>(sum, 0, kLargestBalance)));
  // The change made, not the amount asked for: 50 added with room for 10 gives 10, and -50 on a
  // balance of 30 gives -30.
  return balance - before;
}

void Charge(Account& user, const Price& price) {
  int& balance = BalanceIn(user, price.currency);
  Require(balance >= price.amount, "too expensive");
  balance -= price.amount;
}

Reward Grant(Account& user, const Reward& reward) {
  Reward credited{.coins = Credit(user.balances.coins, reward.coins),
                  .cash = Credit(user.balances.cash, reward.cash)};
  for (const auto& [cardId, copies] : reward.copiesByCard) {
    // Indexing creates the holding when the card is new to the user.
    const int added = Credit(user.cards[cardId].copies, copies);
    if (added > 0) credited.copiesByCard[cardId] = added;
  }
  return credited;
}

bool HasRoomFor(const Account& user, const Reward& reward) {
  bool fits = Fits(user.balances.coins, reward.coins) && Fits(user.balances.cash, reward.cash);
  // The map has one entry for each card, so checking the entries one by one covers the whole
  // reward.
  for (const auto& [cardId, copies] : reward.copiesByCard) {
    fits = fits && Fits(CopiesHeld(user, cardId), copies);
  }
  return fits;
}

void RequireRoomFor(const Account& user, const Reward& reward) {
  Require(HasRoomFor(user, reward), "the balance would pass its cap");
}

void Deliver(Account& user, const Reward& reward) {
  RequireRoomFor(user, reward);
  // Everything is known to fit by now, so the credited amounts equal `reward` and the result can
  // be dropped.
  Grant(user, reward);
}

// A gift that the cap swallows whole is not announced.
void GiveGift(Account& user, const Gift& gift) {
  Gift given = gift;
  // The announced gift carries the credited amount: 100 coins with room for 40 are announced as
  // 40.
  given.amount = Credit(BalanceIn(user, gift.currency), gift.amount);
  if (given.amount > 0) user.gifts.push_back(given);
}

}  // namespace kv::server
