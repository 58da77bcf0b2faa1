// The hub of the tutorial match: when it and each of its steps begin and end.
#pragma once

#include "platform/base/event.h"

namespace kv {

enum class TutorialSequenceType {
  Welcome = 1,
  PlayCard = 2,
  AttackKeeper = 3,
  AttackPlayer = 4,
  PlayMagic = 5,
  EndTurn = 6,
  WaitForTurnStart = 7,
  CombatExplanation = 8,
  CardInfo = 9,
  PlayerFree = 10,  // Not a step: the steps are over and the user plays freely.
  SecondHalf = 11,  // Not a step: the half-time overlay is showing.
};

struct TutorialEventManager {
  static inline Event<> TutorialStarted;
  static inline Event<> TutorialEnded;
  // The number is the step's place in the list, from 0. A skipped step raises neither.
  static inline Event<TutorialSequenceType, int> TutorialSequenceStarted;
  static inline Event<TutorialSequenceType, int> TutorialSequenceEnded;

  static void TutorialStartedEvent() { TutorialStarted.Raise(); }
  static void TutorialEndedEvent() { TutorialEnded.Raise(); }
  static void TutorialSequenceStartedEvent(TutorialSequenceType type, int sequenceNumber) {
    TutorialSequenceStarted.Raise(type, sequenceNumber);
  }
  static void TutorialSequenceEndedEvent(TutorialSequenceType type, int sequenceNumber) {
    TutorialSequenceEnded.Raise(type, sequenceNumber);
  }
};

}  // namespace kv
