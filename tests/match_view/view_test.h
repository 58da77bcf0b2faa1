// A match against a rival who does nothing, for looking at one view at a time.
#pragma once

#include <gtest/gtest.h>

#include "core/events/game_event_manager.h"
#include "core/user/config.h"
#include "match/bot/bot_ai.h"
#include "platform/ui/label.h"
#include "support/event_recorder.h"
#include "support/heard_sounds.h"
#include "support/match_driver.h"

namespace kv {

using Clips = std::vector<std::string>;

class ViewTest : public testing::Test {
protected:
  static GameManager& Gm() { return MatchDriver::Gm(); }

  // From the launch to the first turn, whichever side has it.
  void StartMatch(int turnsPerHalf, bool twoHalves = false) {
    game.GetBackend().OverrideConfig("config_max_turns", turnsPerHalf);
    game.GetBackend().OverrideConfig("config_game_second_half", twoHalves ? 1 : 0);
    game.ArriveHome();
    match.Search();
    BotAI::instance->SetEnabled(false);
    match.KeepHand();
    game.Run(1);
  }

  void Pass() {
    match.PassTurn();
    game.Run(1.1f);
  }

  void PassUntilUserTurn() {
    if (!Gm().IsUserTurn()) Pass();
  }

  // A full board, as it looks in the middle of a match.
  void FillRows() {
    for (int i = 0; i < 4; ++i) {
      match.Place(Side::User, 2 + i, 5 - i);
      match.Place(Side::Rival, 4 - i, 3 + i);
    }
    match.Settle();
  }

  std::string TextOf(std::string_view path) { return game.Widget(path).Get<Label>()->text; }
  static bool IsShown(std::string_view path) { return static_cast<bool>(FindObject(path)); }

  GameDriver game;
  MatchDriver match{game};
  HeardSounds sounds;
};

}  // namespace kv
