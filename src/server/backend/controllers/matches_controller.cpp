// Matches: the rival's lineup before a match and the rewards after it.
#include "server/backend/controllers/controllers.h"
#include "server/backend/replies/boxes.h"
#include "server/backend/replies/cards.h"
#include "server/backend/replies/header.h"
#include "server/backend/replies/shop.h"
#include "server/backend/rules/computer_rival.h"
#include "server/backend/rules/matches.h"
#include "server/backend/storage/club_event.h"

namespace kv::server {
namespace {

constexpr int kComputerId = -1;
constexpr int kMostGoals = 99;

Account PostedRival(Request& request) {
  const int id = request.form.Int("rivalID", kComputerId);
  if (id == kComputerId) return MakeComputerRival(request.User(), request.world);
  const Account* rival = request.accounts.Find(id);
  Require(rival != nullptr, "there is no such rival");
  return *rival;
}

// A match that never reports a result, such as a friendly one, costs nothing.
Json StartMatch(Request& request) {
  request.User().lastMatch.awaitsResult = true;
  return {};
}

Json InitializeMatch(Request& request) {
  const Account rival = PostedRival(request);
  const CardWriter cards(request.world.content, request.User().language);
  StartMatch(request);
  return {{"Matches",
           {{"rivalName", rival.name},
            {"rivalExp", rival.balances.experience},
            {"rivalCards", cards.Lineup(rival, CardKind::Player)},
            {"rivalMagicCards", cards.Lineup(rival, CardKind::Magic)}}}};
}

// The scores cannot vouch for the result: a walk-over is won from behind, a surrender lost ahead.
Json StoreMatchResult(Request& request) {
  const Form& form = request.form;
  const MatchResult result{
      form.Int("result", static_cast<int>(MatchResult::Loss), static_cast<int>(MatchResult::Win))};
  const int goals = form.Int("userScore", 0, kMostGoals);
  form.Int("rivalScore", 0, kMostGoals);
  form.Int("rivalID", kComputerId);

  Account& user = request.User();
  if (user.lastMatch.awaitsResult) {
    CountEventGoals(request.database, user.id, goals, WeekAt(request.world.now));
  }
  SettleMatch(user, request.world, result, goals);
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
      {"initializeMatch", InitializeMatch},
      {"startMatch", StartMatch},
      {"storeMatchResult", StoreMatchResult},
  };
}

}  // namespace kv::server
