#include "server/backend/rules/wallet.h"

namespace kv::server {
namespace {

// The game reads 9999999 stars as "no target".
constexpr std::int64_t kLargestBalance = 9'999'998;

int& BalanceIn(Account& user, Currency currency) {
  Require(currency != Currency::RealMoney, "only the store takes real money");
  return currency == Currency::Coins ? user.balances.coins : user.balances.cash;
}

}  // namespace

Reward& Reward::operator+=(const Reward& other) {
  coins += other.coins;
  cash += other.cash;
  for (const auto& [cardId, copies] : other.copiesByCard) copiesByCard[cardId] += copies;
  return *this;
}

void Credit(int& balance, int amount) {
  const std::int64_t sum = std::int64_t{balance} + amount;
  balance = static_cast<int>(std::clamp<std::int64_t>(sum, 0, kLargestBalance));
}

void Charge(Account& user, const Price& price) {
  int& balance = BalanceIn(user, price.currency);
  Require(balance >= price.amount, "too expensive");
  balance -= price.amount;
}

void Grant(Account& user, const Reward& reward) {
  Credit(user.balances.coins, reward.coins);
  Credit(user.balances.cash, reward.cash);
  for (const auto& [cardId, copies] : reward.copiesByCard) {
    Credit(user.cards[cardId].copies, copies);
  }
}

void GiveGift(Account& user, const Gift& gift) {
  Credit(BalanceIn(user, gift.currency), gift.amount);
  user.gifts.push_back(gift);
}

}  // namespace kv::server
