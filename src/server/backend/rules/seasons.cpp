/*
 * Works out which season runs, closes one for a user by noting a prize and cutting the stars, and
 * later turns that prize into a box.
 */
#include "server/backend/rules/seasons.h"

#include <algorithm>

#include "server/backend/rules/loot.h"

namespace kv::server {

Season FirstSeason(const Content& content, Time now) {
  return {.id = 1, .startsAt = now, .endsAt = now + content.seasons.seconds};
}

Season SeasonAfter(const Season& ended, const Content& content, Time now) {
  const Time length = content.seasons.seconds;
  // Whole seasons that passed unseen. If season 4 ended at 1000 and a season lasts 100, then at
  // 1250 two were skipped, and season 7 runs from 1200 to 1300.
  const Time skipped = (now - ended.endsAt) / length;
  const Time startsAt = ended.endsAt + skipped * length;
  return {ended.id + 1 + static_cast<int>(skipped), startsAt, startsAt + length};
}

void EndSeasonFor(Account& user, const Content& content, const Season& season, int position) {
  int& stars = user.balances.stars;
  const Rank* rank = content.RankAt(stars);
  // The rank is read before the stars are cut. Users not seen since the season began get no prize,
  // but still lose stars.
  if (rank && user.lastSeen >= season.startsAt) {
    user.seasonPrizes.push_back({season.id, rank->id, stars, position});
  }
  // Halves only what lies above the part kept whole, rounding the loss down: with 1000 kept, 1301
  // stars lose 150.
  stars -= std::max(0, stars - content.seasons.starsKeptWhole) / 2;
}

Reward ClaimSeasonPrize(Account& user, const World& world, int season) {
  const auto prize = std::ranges::find(user.seasonPrizes, season, &SeasonPrize::season);
  Require(prize != user.seasonPrizes.end(), "no prize waits for that season");
  // Read before the erase, which makes `prize` invalid. Rank ids count from 1, the list from 0.
  const int division = world.content.seasons.ranks.at(prize->rank - 1).boxDivision;
  user.seasonPrizes.erase(prize);
  return GrantBox(user, world, kSeasonBoxKind, division);
}

}  // namespace kv::server
