// Relays what happens to boxes to whoever measures it. A `box` is the number of a box type.
#pragma once

#include <string>

#include "platform/base/event.h"

namespace kv {

// Pairs each event with a static method that raises it, so the code that handles boxes need not
// know who listens. The arguments pass through unchanged and nothing is stored. Most are plain
// ints, so a swapped pair would still compile, and the order must match on both sides.
struct AnalyticBoxesEventManager {
  static inline Event<const std::string&, int, int, int> BoxWon;
  static inline Event<int, int, int, int> BoxBeginUnblock;
  // Has the same types as BoxBeginUnblock, but the last number is coins spent and not seconds.
  static inline Event<int, int, int, int> BoxUnblockbyCoins;
  static inline Event<const std::string&, int, int, int, int, int, int, int, int> BoxOpened;
  // With the seconds until the box is ready.
  static inline Event<int> BoxGoalDidBuild;
  static inline Event<int> BoxFreeDidBuild;
  static inline Event<int> BoxMatchDidBuild;

  // The text travels by reference, so a listener that needs it after the call must copy it.
  static void BoxWonEvent(const std::string& whereFrom, int division, int level, int box) {
    BoxWon.Raise(whereFrom, division, level, box);
  }
  static void BoxBeginUnblockEvent(int division, int level, int box, int seconds) {
    BoxBeginUnblock.Raise(division, level, box, seconds);
  }
  static void BoxUnblockbyCoinsEvent(int division, int level, int box, int coinsLost) {
    BoxUnblockbyCoins.Raise(division, level, box, coinsLost);
  }
  // After the box come coins, cash, player cards, skill cards and experience, in that order.
  static void BoxOpenedEvent(const std::string& whereFrom, int division, int level, int box,
                             int coinsWon, int cashWon, int playerCardsWon, int skillCardsWon,
                             int experienceWon) {
    BoxOpened.Raise(whereFrom, division, level, box, coinsWon, cashWon, playerCardsWon,
                    skillCardsWon, experienceWon);
  }
  static void BoxGoalBuiltEvent(int timeLeft) { BoxGoalDidBuild.Raise(timeLeft); }
  static void BoxFreeBuiltEvent(int timeLeft) { BoxFreeDidBuild.Raise(timeLeft); }
  static void BoxMatchBuiltEvent(int timeLeft) { BoxMatchDidBuild.Raise(timeLeft); }
};

}  // namespace kv
