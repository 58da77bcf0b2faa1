// Relays purchases to whoever measures them.
#pragma once

#include "platform/base/event.h"

namespace kv {

// Hands the figures of a purchase to the listeners of the matching event, unchanged and unchecked.
// Each event starts with division and level; what follows depends on the purchase, although many
// signatures are the same.
struct AnalyticShopEventManager {
  static inline Event<int, int, int, int> CashBought;
  static inline Event<int, int, int, int> CardPlayerBought;
  static inline Event<int, int, int, int> CardSkillBought;
  static inline Event<int, int, int, int> CardPlayerBulkBought;
  static inline Event<int, int, int, int> CardSkillBulkBought;
  static inline Event<int, int, int, int> BoxBought;
  static inline Event<int, int> CoinsBought;

  // The price comes before the gain: 100 coins for 20 cash ends in 100, 20.
  static void CashBoughtEvent(int division, int level, int coinsLost, int cashWon) {
    CashBought.Raise(division, level, coinsLost, cashWon);
  }
  static void CardPlayerBoughtEvent(int division, int level, int cashLost, int experienceWon) {
    CardPlayerBought.Raise(division, level, cashLost, experienceWon);
  }
  static void CardSkillBoughtEvent(int division, int level, int cashLost, int experienceWon) {
    CardSkillBought.Raise(division, level, cashLost, experienceWon);
  }
  // The last number is how many were bought, where the single purchase passes the experience won.
  static void CardPlayerBoughtBulkEvent(int division, int level, int cashLost, int amount) {
    CardPlayerBulkBought.Raise(division, level, cashLost, amount);
  }
  static void CardSkillBoughtBulkEvent(int division, int level, int cashLost, int amount) {
    CardSkillBulkBought.Raise(division, level, cashLost, amount);
  }
  // The box type takes the third place, which holds the price in the other purchases.
  static void BoxBoughtEvent(int division, int level, int box, int coinsLost) {
    BoxBought.Raise(division, level, box, coinsLost);
  }
  static void CoinsBoughtEvent(int division, int level) { CoinsBought.Raise(division, level); }
};

}  // namespace kv
