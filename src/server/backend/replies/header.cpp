/*
 * Builds the parts about the user that replies share: balances, standing in division and season, a
 * waiting prize or gift, and the ad switches. HeaderJson leaves the account as it is, while
 * TakeHomeHeader extends its result and removes the gift it announces.
 */
#include "server/backend/replies/header.h"

#include <fmt/core.h>

#include "protocol/kinds.h"
#include "server/backend/rules/ads.h"

namespace kv::server {
namespace {

// The ladder must be sorted by rising stars. The search finds the first step strictly above
// `stars`: on steps 0, 100 and 300, a user with 100 gets 300, and one with 300 gets kNoStarTarget.
template <typename Step>
int NextTarget(const std::vector<Step>& ladder, int stars) {
  const auto next = std::ranges::upper_bound(ladder, stars, {}, &Step::stars);
  return next == ladder.end() ? kNoStarTarget : next->stars;
}

Json SeasonJson(int stars, const World& world) {
  // Null when the stars reach no rank, which is sent as rank 0.
  const Rank* rank = world.content.RankAt(stars);
  return {{"timer", world.SecondsUntil(world.season.endsAt)},
          {"userRank", rank ? rank->id : 0},
          {"next_rank_stars", NextTarget(world.content.seasons.ranks, stars)}};
}

Json PrizeJson(const SeasonPrize& prize, const Texts& texts) {
  return {{"level", prize.rank},
          {"id_season", prize.season},
          {"rank_name", texts.Get("rank_names", prize.rank)},
          {"stars", prize.stars},
          {"id_box", kSeasonBoxKind},
          {"ranking_position", prize.position}};
}

}  // namespace

Json HeaderJson(const Account& user, const World& world) {
  const Balances& balances = user.balances;
  Json header{{"name", user.name},
              {"coins", balances.coins},
              {"cash", balances.cash},
              {"stars", balances.stars},
              {"experience", balances.experience},
              {"level_arena", world.DivisionOf(user).id},
              {"next_arena_stars", NextTarget(world.content.divisions, balances.stars)},
              {"season", SeasonJson(balances.stars, world)}};
  // Of several prizes the first is shown; the next takes its place once that one has left the
  // list.
  if (!user.seasonPrizes.empty()) {
    header["seasonReward"] =
        PrizeJson(user.seasonPrizes.front(), world.content.TextsIn(user.language));
  }
  return header;
}

Json TakeHomeHeader(Account& user, const World& world) {
  Json header = HeaderJson(user, world);
  if (user.gifts.empty()) return header;
  const Gift& gift = user.gifts.front();
  header["reward"] = {
      {"title", world.content.TextsIn(user.language).Get("gift_titles", gift.titleKey)},
      {"amount", gift.amount},
      {"type", gift.currency}};
  // Must stay last, because `gift` refers to the element being erased.
  user.gifts.erase(user.gifts.begin());
  return header;
}

Json AdSwitchesJson(const Account& user, const Content& content) {
  Json switches;
  for (const auto& [name, placement] : content.ads) {
    // The first key turns the null `switches` into an object.
    switches[name]["active"] = Flag(AdAvailable(user, content, name));
    if (placement.reward > 0) switches[name]["reward"] = placement.reward;
  }
  // Both placements must be in the content, or at() throws. A reward of 5 is written as "+5".
  for (const char* name : {"coins_vids", "cash_vids"}) {
    switches[name]["multiplier"] = fmt::format("+{}", content.ads.at(name).reward);
  }
  switches["offerwall"]["multiplier"] = "";
  return switches;
}

}  // namespace kv::server
