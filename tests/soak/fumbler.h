// A player who touches whatever is in sight, swipes, types and presses the back key, at random,
// and who can afterwards find the way back to the home screen.
#pragma once

#include <set>
#include <string>

#include "platform/base/random.h"
#include "support/game_driver.h"

namespace kv {

class Fumbler {
public:
  Fumbler(GameDriver& game, std::uint64_t seed) : game_(game), random_(seed) {}

  // One touch, swipe, key or text, and a pause of a few frames or seconds. A game that has been
  // told to quit is started again, as a player would.
  void Act();
  // With the back key and the buttons that close things; throws when it gets nowhere.
  void GoHome();
  // Whether the home screen is there, with nothing in front of it.
  static bool IsHome();

  int Restarts() const { return restarts_; }
  // The scenes, home sections and pop-ups that it has seen, as "Home/Shop" or "Home/Home/Settings".
  const std::set<std::string>& Screens() const { return screens_; }

private:
  void TapSomething();
  void TapAnywhere();
  void Swipe();
  void TypeSomething();
  void Pause();
  void RestartIfQuit();
  void NoteScreen();
  // The first of these buttons that can be tapped, by name, from the front.
  bool TapOneOf(std::initializer_list<std::string_view> names);
  Vec2 AnyPlace();

  GameDriver& game_;
  RandomStream random_;
  int restarts_ = 0;
  std::set<std::string> screens_;
};

}  // namespace kv
