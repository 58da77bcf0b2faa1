// A user with spare cards, and the steps of working the lineup screen.
#pragma once

#include <gtest/gtest.h>

#include "collection/lineup/line_up_manager.h"
#include "collection/lineup/lineup_card.h"
#include "core/sections/section_manager.h"
#include "platform/ui/label.h"
#include "support/game_driver.h"

namespace kv {

// Gives each test a game and a new user of its own. The screen's helpers go through
// LineUpManager::instance without a check, so a test has to arrive in the game before it uses
// them.
class LineupFixture : public testing::Test {
protected:
  // None of the starter cards, which are 1 to 8 and 101 to 104.
  static constexpr int kSparePlayer = 9;
  static constexpr int kSpareMagic = 105;
  static constexpr const char* kStore = "Coleccion/storeLineups";
  static constexpr const char* kUpgrade = "Coleccion/upgradeCard";

  void Own(int card, int level = 1, int copies = 0) {
    game.GetBackend().SetHolding(user, card, {level, copies});
  }

  void OpenLineup() {
    game.Tap("LineupButton");
    game.Run(0.4f);
  }

  void ArriveInLineup() {
    game.ArriveHome();
    OpenLineup();
  }

  void LeaveLineup() {
    game.Tap("HomeButton");
    game.Run(0.4f);
  }

  static LineUpManager& Screen() { return *LineUpManager::instance; }
  // The card must be on the screen, as the result of the search is used unchecked.
  static LineupCard& Card(int id) { return *Screen().GetCardById(id); }
  void TapCard(int id) { game.Tap(Card(id).GetObject()); }

  // Opens the card's buttons and taps one of them.
  void TapButtonOf(int id, Handle<Object> LineupCard::*button) {
    // This tap has to come first, since it brings up the buttons.
    TapCard(id);
    game.Tap(*(Card(id).*button));
  }

  // Swap(9, 3) chooses to use card 9 and then taps card 3 as the one to give up its place.
  void Swap(int entering, int leaving) {
    TapButtonOf(entering, &LineupCard::useButton);
    TapShaking(leaving);
  }

  // Taps the point where the card stands at this moment, where TapCard names the object itself.
  void TapShaking(int id) { game.TapAt(Stage::ScreenPosition(Card(id).GetObject())); }

  // Returns the ids in the order of the grid's children, inactive cards included.
  static std::vector<int> IdsIn(const Handle<Object>& grid) {
    std::vector<int> ids;
    for (const auto& card : grid->GetAllInChildren<LineupCard>(true)) ids.push_back(card->cd->id);
    return ids;
  }

  // Asks the backend and not the screen, so it shows whether a change has really been stored.
  bool ServerLinesUp(int card) {
    return std::ranges::count(game.GetBackend().LineupOf(user), card) > 0;
  }

  // The game must stay declared before the user, because members are initialised in this order and
  // CreateUser needs it.
  GameDriver game;
  int user = game.CreateUser();
};

}  // namespace kv
