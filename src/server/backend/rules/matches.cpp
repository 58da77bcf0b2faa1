#include "server/backend/rules/matches.h"

#include "server/backend/rules/boxes.h"

namespace kv::server {
namespace {

void RewardWin(Account& user, const World& world) {
  const Division& division = world.DivisionOf(user);
  int& cashToday = user.today["match_cash"];
  user.lastMatch.stars = world.content.starsForAWin;
  user.lastMatch.cash = std::clamp(division.dailyCash - cashToday, 0, division.cashForAWin);
  user.lastMatch.boxSlot = AwardMatchBox(user, world);
  cashToday += user.lastMatch.cash;
  Credit(user.wins, 1);
}

}  // namespace

void SettleMatch(Account& user, const World& world, MatchResult result, int goals) {
  if (!user.lastMatch.awaitsResult) return;
  user.lastMatch = {.awaitsResult = false};
  if (result == MatchResult::Win) RewardWin(user, world);
  if (result == MatchResult::Loss) {
    user.lastMatch.stars = -std::min(user.balances.stars, world.DivisionOf(user).starsForALoss);
  }
  // The reply reports what was credited, which the caps may make less.
  user.lastMatch.stars = Credit(user.balances.stars, user.lastMatch.stars);
  user.lastMatch.cash = Credit(user.balances.cash, user.lastMatch.cash);
  Credit(user.goals, goals);
  Fill(user.goalMeter, world.content.boxes.goalBox, world.now, goals);
}

void DoubleMatchCash(Account& user) {
  Require(user.lastMatch.cash > 0 && !user.lastMatch.cashDoubled, "nothing to double");
  user.lastMatch.cashDoubled = true;
  Credit(user.balances.cash, user.lastMatch.cash);
}

}  // namespace kv::server
