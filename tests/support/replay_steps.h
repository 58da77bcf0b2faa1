// Steps for tests that compare two playings of one match: on two devices, or live and replayed.
#pragma once

#include <string>

#include "platform/data/json.h"
#include "support/match_driver.h"

namespace kv {

// The scores, the goalkeepers and every token, with `first`'s side before the other.
std::string DescribeBoard(Side first = Side::User);

// Together the squads from 0 up to this hold every card of the game.
inline constexpr int kSquads = 6;
// Gives the user, who is at home, the cards of a squad and lines them up. Restarts the game.
void FieldSquad(GameDriver& game, int squad);

// The log of the last match as the server hands it to a viewer.
Json SharedLog();
// Until the replay has begun.
void WatchReplay(GameDriver& game, const Json& log);

// Replays the match that has just ended, expects the same board and result, and goes home.
void ExpectFaithfulReplay(GameDriver& game, bool fastForward = true);

}  // namespace kv
