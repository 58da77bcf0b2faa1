#include "server/backend/rules/matches.h"

#include "protocol/match_timing.h"
#include "server/backend/rules/boxes.h"

namespace kv::server {
namespace {

// The game's fixed waits, in seconds: from the match's start, through the versus screen, to the
// mulligan; the exchange of a kept hand; from half time to the second mulligan; and the computer's
// pauses before its plays and again after them.
constexpr double kUntilMulliganSeconds = protocol::kBeforeVersusSeconds + protocol::kVersusSeconds;
constexpr double kExchangeSeconds = protocol::kExchangeSeconds;
constexpr double kUntilSecondMulliganSeconds =
    protocol::kHalfTimeSeconds + protocol::kAfterHalfTimeSeconds;
constexpr double kComputerTurnSeconds = 2 * protocol::kShortestComputerPauseSeconds;
// The user's own turns count as nothing already, since a fast player ends them at once. This is
// for a start that took longer to reach us than the result, and for a game running a little fast.
constexpr double kMargin = 0.75;

// Read as the game reads its configuration, so that both agree on the match that it plays: a
// missing setting is off, and a number of turns that is not positive stands for the game's own.
int Setting(const Content& content, const std::string& key) {
  const auto found = content.settings.find(key);
  return found == content.settings.end() ? 0 : found->second;
}

int MaxTurns(const Content& content) {
  const int turns = Setting(content, "config_max_turns");
  return turns > 0 ? turns : protocol::kDefaultMaxTurns;
}

bool HasLasted(const LastMatch& match, const World& world, int seconds) {
  return match.startedAt == 0 || world.now - match.startedAt >= seconds;
}

int Halves(const Content& content) {
  return Setting(content, "config_game_second_half") == 1 ? 2 : 1;
}

// The fixed waits of versus, mulligans and half time, which every match has.
double OpeningsSeconds(const Content& content) {
  const int halves = Halves(content);
  return kUntilMulliganSeconds + halves * kExchangeSeconds +
         (halves - 1) * kUntilSecondMulliganSeconds;
}

// The rival can end an online match early: by giving it up, which the user's game reports as a win
// at once, or by leaving, unless the computer then takes the rival's side and plays on to the last
// turn. Before the mulligan opens, neither ends a match: the user's game goes back home.
bool EndedByTheRival(const LastMatch& match, const Content& content, const MatchReport& report) {
  if (!report.online || match.startedAt == 0) return false;
  const Time opened = match.startedAt + ShortestEarlyEndSeconds();
  const bool playsOn = Setting(content, "config_use_bot_if_disconnected_during_match") > 0;
  const bool gaveUp = report.rivalGaveUpAt != 0 && report.rivalGaveUpAt >= opened;
  const bool walkedOver = !playsOn && report.rivalLeftAt != 0 && report.rivalLeftAt >= opened;
  return gaveUp || walkedOver;
}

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

int ShortestMatchSeconds(const Content& content) {
  const int computerTurns = Halves(content) * MaxTurns(content);
  const double seconds = OpeningsSeconds(content) + computerTurns * kComputerTurnSeconds;
  return static_cast<int>(seconds * kMargin);
}

// A rival's turn ends as soon as its message arrives, and neither side has a fixed wait in a turn.
int ShortestOnlineMatchSeconds(const Content& content) {
  return static_cast<int>(OpeningsSeconds(content) * kMargin);
}

// The user may give up as soon as the mulligan has opened.
int ShortestEarlyEndSeconds() {
  return static_cast<int>(kUntilMulliganSeconds * kMargin);
}

void StartMatch(Account& user, const World& world, bool restart) {
  LastMatch& match = user.lastMatch;
  if (match.awaitsResult && !restart) return;
  match.awaitsResult = true;
  match.startedAt = world.now;
}

int SettleMatch(Account& user, const World& world, const MatchReport& report) {
  if (!user.lastMatch.awaitsResult) return 0;
  const int shortest = report.online ? ShortestOnlineMatchSeconds(world.content)
                                     : ShortestMatchSeconds(world.content);
  const bool whole = HasLasted(user.lastMatch, world, shortest) ||
                     EndedByTheRival(user.lastMatch, world.content, report);
  const bool givenUp = report.result == GameResult::Lose &&
                       HasLasted(user.lastMatch, world, ShortestEarlyEndSeconds());
  Require(whole || givenUp, "no real match ends so soon");
  const int goals = whole ? report.goals : 0;

  user.lastMatch = {.awaitsResult = false};
  if (report.result == GameResult::Win) RewardWin(user, world);
  if (report.result == GameResult::Lose) {
    user.lastMatch.stars = -std::min(user.balances.stars, world.DivisionOf(user).starsForALoss);
  }
  // The reply reports what was credited, which the caps may make less.
  user.lastMatch.stars = Credit(user.balances.stars, user.lastMatch.stars);
  user.lastMatch.cash = Credit(user.balances.cash, user.lastMatch.cash);
  Credit(user.goals, goals);
  Fill(user.goalMeter, world.content.boxes.goalBox, world.now, goals);
  return goals;
}

void DoubleMatchCash(Account& user) {
  Require(user.lastMatch.cash > 0 && !user.lastMatch.cashDoubled, "nothing to double");
  user.lastMatch.cashDoubled = true;
  Credit(user.balances.cash, user.lastMatch.cash);
}

}  // namespace kv::server
