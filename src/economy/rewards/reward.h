// What an opened box or a bought offer held, one record for each thing shown.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/cards/card_ref.h"

namespace kv {

class RewardBase {
public:
  explicit RewardBase(int amount = 0) : amount(amount) {}
  virtual ~RewardBase() = default;

  int GetAmount() const { return amount; }

  // Null when it is of another kind.
  template <typename Kind>
  const Kind* As() const {
    return dynamic_cast<const Kind*>(this);
  }

  int amount;  // Coins, cash, or copies of the card.
};

struct CoinsReward : RewardBase {
  using RewardBase::RewardBase;
};

struct CashReward : RewardBase {
  using RewardBase::RewardBase;
};

// What player and magic card rewards have in common.
struct AnyCardReward : RewardBase {
  AnyCardReward(CardRef card, int copies) : RewardBase(copies), cd(std::move(card)) {}

  CardRef cd;  // The collection's own record.
};

struct CardReward : AnyCardReward {
  using AnyCardReward::AnyCardReward;
};

struct MagicCardReward : AnyCardReward {
  using AnyCardReward::AnyCardReward;
};

// Coins, then cash, then the cards.
using RewardList = std::vector<std::shared_ptr<RewardBase>>;

}  // namespace kv
