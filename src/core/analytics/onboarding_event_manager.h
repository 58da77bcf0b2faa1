// The hub of the milestones that a new user passes.
#pragma once

#include <string>

#include "platform/base/event.h"

namespace kv {

// Offers an event and a raising method for each milestone, some with a number or text that passes
// through unchanged. Nothing here records which milestones were passed, so a second call raises
// the event again, and callers must see to it that a first time is reported once.
struct OnboardingEventManager {
  static inline Event<> Login;
  static inline Event<> FirstLogin;
  static inline Event<> FBConnect;
  // What a new account starts with.
  static inline Event<int> InitialCoins;
  static inline Event<int> InitialCash;
  static inline Event<int> InitialCardsPlayers;
  static inline Event<int> InitialCardsSkills;
  // Carries the type of the box, unlike the Initial events above, whose number is an amount.
  static inline Event<int> OpenFirstBox;
  static inline Event<int> UnlockFirstBox;
  static inline Event<> Ingame60secs;
  static inline Event<> Ingame180secs;
  static inline Event<> FirstGameBegan;
  static inline Event<> FirstGameFinished;
  // The score, such as "2-1".
  static inline Event<const std::string&> GameTutorialResult;

  static void LoginEvent() { Login.Raise(); }
  static void FirstLoginEvent() { FirstLogin.Raise(); }
  static void FBConnectEvent() { FBConnect.Raise(); }
  static void InitialCoinsEvent(int amount) { InitialCoins.Raise(amount); }
  static void InitialCashEvent(int amount) { InitialCash.Raise(amount); }
  static void InitialCardsPlayersEvent(int amount) { InitialCardsPlayers.Raise(amount); }
  static void InitialCardsSkillsEvent(int amount) { InitialCardsSkills.Raise(amount); }
  static void OpenFirstBoxEvent(int boxType) { OpenFirstBox.Raise(boxType); }
  static void UnlockFirstBoxEvent(int boxType) { UnlockFirstBox.Raise(boxType); }
  // No clock runs here: the caller measures the time and calls this when it is reached.
  static void Ingame60secsEvent() { Ingame60secs.Raise(); }
  static void Ingame180secsEvent() { Ingame180secs.Raise(); }
  static void FirstGameBeganEvent() { FirstGameBegan.Raise(); }
  static void FirstGameFinishedEvent() { FirstGameFinished.Raise(); }
  // The result is passed by reference, so a listener that keeps it needs its own copy.
  static void GameTutorialResultEvent(const std::string& result) {
    GameTutorialResult.Raise(result);
  }
};

}  // namespace kv
