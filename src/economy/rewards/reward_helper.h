// Turns the backend's reward objects into reward lists, and hands their cards to the collection.
#pragma once

#include "economy/rewards/reward.h"

namespace kv {

class Json;

class RewardHelper {
public:
  // Changes nothing. Throws at a card entry that is malformed or names an unknown card.
  static RewardList BuildRewards(const Json& data);

  // Adds and announces the cards. Coins and cash come with the reply's header instead.
  static bool ConsumeRewards(const RewardList& rewards);

  static int GetCoinsReward(const RewardList& rewards);
  static int GetCashReward(const RewardList& rewards);
  // These count different cards, not copies.
  static int GetNumPlayerCards(const RewardList& rewards);
  static int GetNumMagicCards(const RewardList& rewards);
};

}  // namespace kv
