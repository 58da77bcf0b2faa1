// Relays the course of a match to whoever measures it.
#pragma once

#include <string>

#include "platform/base/event.h"

namespace kv {

// Pairs each match event with a static method that raises it and keeps no state of its own. The
// events are independent: raising BeginGameWithBot does not raise BeginGame, so a caller that
// wants both has to call both.
struct AnalyticGameEventManager {
  static inline Event<int, int, int, int> BeginGame;
  // Lost stars are a negative number.
  static inline Event<int, int, int, int, int> FinishGame;
  static inline Event<> BeginGameWithBot;
  static inline Event<> AbandonedGame;
  static inline Event<> FinishGameDraw;
  static inline Event<> MovementTimeout;
  static inline Event<> GameLostDesconexion;
  static inline Event<> GameWonDesconexion;
  static inline Event<const std::string&> MatchwithChat;

  static void BeginGameEvent(int division, int level, int coins, int cash) {
    BeginGame.Raise(division, level, coins, cash);
  }
  // The star counts pass through as given, so the caller supplies the sign: a loss of three
  // arrives as -3 in the fourth place.
  static void FinishGameEvent(int goals, int box, int starsWon, int starsLost, int cashWon) {
    FinishGame.Raise(goals, box, starsWon, starsLost, cashWon);
  }
  static void BeginGameWithBotEvent() { BeginGameWithBot.Raise(); }
  static void AbandonedGameEvent() { AbandonedGame.Raise(); }
  static void FinishGameDrawEvent() { FinishGameDraw.Raise(); }
  static void MovementTimeoutEvent() { MovementTimeout.Raise(); }
  static void GameLostDesconexionEvent() { GameLostDesconexion.Raise(); }
  static void GameWonDesconexionEvent() { GameWonDesconexion.Raise(); }
  // Raises MatchwithChat on each call; that it is the first message is for the caller to check.
  static void FirstMessageMatchEvent(const std::string& message) { MatchwithChat.Raise(message); }
};

}  // namespace kv
