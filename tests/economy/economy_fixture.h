// A game with a user, and the steps that the tests of boxes and of the shop share.
#pragma once

#include <gtest/gtest.h>

#include "core/cards/collection_manager.h"
#include "core/services/services.h"
#include "core/user/user.h"
#include "economy/opening/box_open_animation.h"
#include "platform/ui/label.h"
#include "support/game_driver.h"
#include "support/in_step.h"

namespace kv {

class EconomyTest : public testing::Test {
protected:
  void ArriveWith(int coins, int cash) {
    game.GetBackend().SetBalances(user, {.coins = coins, .cash = cash});
    game.ArriveHome();
  }

  void VisitShop(int coins, int cash) {
    ArriveWith(coins, cash);
    game.Tap("ShopButton");
  }

  void ScrollShopToTheEnd() {
    game.Run(0.3f);
    game.Drag({640, 100}, {640, 620});
    game.Drag({640, 100}, {640, 620});
  }

  void Pass(double seconds) {
    game.GetClock().Advance(seconds);
    game.Run(1.3f);
  }

  bool IsShown(std::string_view path) { return static_cast<bool>(FindObject(path)); }
  std::string TextOf(std::string_view path) {
    return game.Widget(path).GetInChildren<Label>()->text;
  }
  int Sent(std::string_view action) { return game.Network().Count(action); }

  // Taps until the opening is over and its rewards have flown into the header.
  void SkipThroughOpening() {
    game.Widget("OpeningHolder");
    game.RunUntil("the opening has closed", [&] {
      if (Find<BoxOpenAnimation>()) game.TapAt({640, 700});
      return !Find<BoxOpenAnimation>();
    });
  }

  void ExpectInStepWithTheServer() { kv::ExpectInStepWithTheServer(game, user); }

  GameDriver game;
  const int user = game.CreateUser();
};

}  // namespace kv
