// Relays card upgrades and the user's progress to whoever measures them.
#pragma once

#include "platform/base/event.h"

namespace kv {

// Passes upgrades and progress straight from a static method to the listeners of the matching
// event. No earlier value is kept or compared, so the caller decides whether a division or level
// has changed and in which direction.
struct AnalyticOthersEventManager {
  static inline Event<int, int, int, int, int> IncreasePlayer;
  static inline Event<int, int, int, int, int> IncreaseSkill;
  static inline Event<int, int> DivisionUp;
  static inline Event<int, int> DivisionDown;
  static inline Event<int, int> UserLevelUp;
  static inline Event<int, int> ShowScreenReview;

  // The card's own level comes first and the user's `level` third. Both are ints, so the compiler
  // would not notice them swapped.
  static void IncreasePlayerEvent(int cardLevel, int division, int level, int cashLost,
                                  int experienceWon) {
    IncreasePlayer.Raise(cardLevel, division, level, cashLost, experienceWon);
  }
  static void IncreaseSkillEvent(int cardLevel, int division, int level, int cashLost,
                                 int experienceWon) {
    IncreaseSkill.Raise(cardLevel, division, level, cashLost, experienceWon);
  }
  static void DivisionUpEvent(int division, int level) { DivisionUp.Raise(division, level); }
  static void DivisionDownEvent(int division, int level) { DivisionDown.Raise(division, level); }
  static void UserLevelUpEvent(int division, int level) { UserLevelUp.Raise(division, level); }
  static void ShowScreenReviewEvent(int division, int level) {
    ShowScreenReview.Raise(division, level);
  }
};

}  // namespace kv
