// What a match pays, once, and only for what a real match could have produced.
#pragma once

#include "protocol/kinds.h"
#include "server/backend/rules/world.h"

namespace kv::server {

struct MatchReport {
  GameResult result = GameResult::Lose;
  int goals = 0;
  // The relay seated the user with the rival of this match, a person whose turns may be as quick
  // as the user's.
  bool online = false;
  // When the relay saw that rival leave the room, or 0.
  Time rivalLeftAt = 0;
  // When the relay saw that rival give the match up, or 0.
  Time rivalGaveUpAt = 0;
};

// The game plays the match and the server cannot check the play, but it can tell how long the
// shortest match lasts, from the request that starts one: to its last turn against the computer,
// to the last turn of two quick players online, or to an end by the user giving up.
int ShortestMatchSeconds(const Content& content);
int ShortestOnlineMatchSeconds(const Content& content);
int ShortestEarlyEndSeconds();

// A new match awaits its result. The first of its starts counts, since the game sends one after
// each mulligan; `restart` is for the request that opens the versus screen, which begins a match.
void StartMatch(Account& user, const World& world, bool restart);

// Credits the result, leaves its rewards in `user.lastMatch` and gives the goals that count. Until
// another match is started, a repeat changes nothing and gives none. Refuses a result that no real
// match could have produced by now; a loss that comes before a whole match could have been played
// counts no goals. An online rival ends the match early by giving it up, or by leaving it when the
// computer does not then play the rival's side to the last turn; either ends a match only once its
// first mulligan has opened, and earlier the user's game goes back home without a result.
int SettleMatch(Account& user, const World& world, const MatchReport& report);

// Pays the cash of the last win a second time.
void DoubleMatchCash(Account& user);

}  // namespace kv::server
