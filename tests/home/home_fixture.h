// A game with a user, for the tests of the home screen.
#pragma once

#include <gtest/gtest.h>

#include "core/sections/section_manager.h"
#include "core/user/user.h"
#include "platform/ui/label.h"
#include "support/game_driver.h"

namespace kv {

class HomeTest : public testing::Test {
protected:
  void ArriveWith(const server::Balances& balances) {
    game.GetBackend().SetBalances(user, balances);
    game.ArriveHome();
    game.Run(0.5f);
  }

  // Comes back from the background, which asks the backend for a fresh header.
  void Resume() {
    game.GetEngine().SetPaused(true);
    game.GetEngine().SetPaused(false);
    game.Frames(3);
  }

  void SwipeLeft() { game.Drag({600, 330}, {300, 330}); }
  void SwipeRight() { game.Drag({300, 330}, {600, 330}); }

  void Look(std::string_view screen, float afterSeconds = 0.6f) {
    game.Run(afterSeconds);
    game.Screenshot(screen);
  }

  static bool IsShown(std::string_view path) { return static_cast<bool>(FindObject(path)); }
  std::string TextOf(std::string_view path) {
    return game.Widget(path).GetInChildren<Label>()->text;
  }

  GameDriver game;
  const int user = game.CreateUser();
};

}  // namespace kv
