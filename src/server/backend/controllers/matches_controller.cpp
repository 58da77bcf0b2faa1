// Matches: the rival's lineup before a match and the rewards after it.
#include "protocol/kinds.h"
#include "server/backend/controllers/controllers.h"
#include "server/backend/replies/boxes.h"
#include "server/backend/replies/cards.h"
#include "server/backend/replies/header.h"
#include "server/backend/replies/shop.h"
#include "server/backend/rules/computer_rival.h"
#include "server/backend/rules/matches.h"
#include "server/backend/storage/club_event.h"
#include "server/backend/storage/meetings.h"

namespace kv::server {
namespace {

constexpr int kMostGoals = 99;
// From a rival's arrival in the room to the start of the match, with room to spare.
constexpr Time kLongestSearchSeconds = 60;

Account PostedRival(Request& request) {
  const int id = request.form.Int("rivalID", kComputerRivalId);
  if (id == kComputerRivalId) return MakeComputerRival(request.User(), request.world);
  const Account* rival = request.accounts.Find(id);
  Require(rival != nullptr, "there is no such rival");
  return *rival;
}

// A match that never reports a result, such as a friendly one, costs nothing.
Json StartMatch(Request& request) {
  StartMatch(request.User(), request.world, false);
  return {};
}

Json InitializeMatch(Request& request) {
  const Account rival = PostedRival(request);
  const CardWriter cards(request.world.content, request.User().language);
  StartMatch(request.User(), request.world, true);
  return {{"Matches",
           {{"rivalName", rival.name},
            {"rivalExp", rival.balances.experience},
            {"rivalCards", cards.Lineup(rival, CardType::Player)},
            {"rivalMagicCards", cards.Lineup(rival, CardType::Magic)}}}};
}

// The relay seats the rivals of a match while it is being found, shortly before it starts. A
// rival who has left is named by no id. One who left before the start played no match with the
// user, whose game went back home then.
std::optional<Meeting> MeetingOfTheMatch(Request& request, int rivalId, GameResult result) {
  const Account& user = request.User();
  if (!user.lastMatch.awaitsResult) return std::nullopt;
  const auto meeting = TakeMeeting(request.database, user.id);
  const Time startedAt = user.lastMatch.startedAt;
  const bool ofTheMatch = meeting && (rivalId == kComputerRivalId || rivalId == meeting->rivalId) &&
                          meeting->metAt + kLongestSearchSeconds >= startedAt &&
                          (meeting->rivalLeftAt == 0 || meeting->rivalLeftAt >= startedAt) &&
                          (!meeting->rivalWon || result == GameResult::Lose);
  return ofTheMatch ? meeting : std::nullopt;
}

// The scores cannot vouch for the result: a walk-over is won from behind, a surrender lost ahead.
Json StoreMatchResult(Request& request) {
  const Form& form = request.form;
  const GameResult result{
      form.Int("result", static_cast<int>(GameResult::Lose), static_cast<int>(GameResult::Win))};
  const int goals = form.Int("userScore", 0, kMostGoals);
  form.Int("rivalScore", 0, kMostGoals);
  const int rivalId = form.Int("rivalID", kComputerRivalId);

  Account& user = request.User();
  const auto meeting = MeetingOfTheMatch(request, rivalId, result);
  const MatchReport report{.result = result,
                           .goals = goals,
                           .online = meeting.has_value(),
                           .rivalLeftAt = meeting ? meeting->rivalLeftAt : 0,
                           .rivalGaveUpAt = meeting ? meeting->rivalGaveUpAt : 0};
  const int counted = SettleMatch(user, request.world, report);
  if (meeting && result == GameResult::Win) ConcedeToUser(request.database, user.id, *meeting);
  CountEventGoals(request.database, user.id, counted, WeekAt(request.world.now));
  Json adSwitches = AdSwitchesJson(user, request.world.content);
  // The end screen must not offer a video that would double nothing.
  if (user.lastMatch.cash == 0) adSwitches["win_vids"]["active"] = 0;
  return {{"Matches",
           {{"rewardStars", user.lastMatch.stars},
            {"rewardCash", user.lastMatch.cash},
            {"rewardIDBox", user.lastMatch.boxSlot},
            {"userBoxes", BoxesJson(user, request.world)},
            {"userHeader", HeaderJson(user, request.world)},
            {"shop", CurrentShopJson(user, request.world)}}},
          {"ads_capping", adSwitches}};
}

}  // namespace

Actions MatchesActions() {
  return {
      {protocol::matches::kInitializeMatch, InitializeMatch},
      {protocol::matches::kStartMatch, StartMatch},
      {protocol::matches::kStoreMatchResult, StoreMatchResult},
  };
}

}  // namespace kv::server
