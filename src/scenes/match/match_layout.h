// The one layout that a match, the tutorial and a replay are played on.
#pragma once

#include "match/board/board_manager.h"
#include "match/bot/bot_ai.h"
#include "match/game_manager.h"
#include "match/hand/hand_manager.h"
#include "scenes/match_view/match_views.h"

namespace kv {

// As it stands it describes a live match. A variant names its own classes:
//   {.addController = AddAs<GameManager, ReplayerGameManager>, .addBot = nullptr, ...}
struct MatchLayoutOptions {
  GameManager& (*addController)(Object&) = AddAs<GameManager>;
  BoardManager& (*addBoard)(Object&) = AddAs<BoardManager>;
  HandManager& (*addHand)(Object&) = AddAs<HandManager>;
  BotAI& (*addBot)(Object&) = AddAs<BotAI>;  // May be null.
  bool hasMulligan = true;
  bool hasRecorder = true;
  MatchViewOptions views;
};

// Hooks run in this order: the sides, the hand, the board, the computer opponent, the controller,
// the mulligan, the views, and then whatever the caller adds to the scene.
GameManager& AddMatchLayout(Object& scene, const MatchLayoutOptions& options = {});

}  // namespace kv
