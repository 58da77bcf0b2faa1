// Relays each change of screen to whoever measures it.
#pragma once

#include "platform/base/event.h"

namespace kv {

// Pairs each argument-free event with a static method that raises it. The current screen is not
// remembered, so two calls in a row for the same screen raise its event twice, and a listener that
// counts visits counts both.
struct AnalyticScreensEventManager {
  static inline Event<> Home;
  static inline Event<> Board;
  static inline Event<> Lineup;
  static inline Event<> Store;
  static inline Event<> Chat;
  static inline Event<> Division;
  static inline Event<> DivisionInfo;
  static inline Event<> UserRegister;

  static void HomeEvent() { Home.Raise(); }
  static void BoardEvent() { Board.Raise(); }
  static void LineupEvent() { Lineup.Raise(); }
  static void StoreEvent() { Store.Raise(); }
  static void ChatEvent() { Chat.Raise(); }
  static void DivisionEvent() { Division.Raise(); }
  static void DivisioninfoEvent() { DivisionInfo.Raise(); }
  static void UserRegisterEvent() { UserRegister.Raise(); }
};

}  // namespace kv
