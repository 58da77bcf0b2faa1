// Ranking: the season's leaderboard, its ranks and its prize.
#include "server/backend/controllers/controllers.h"
#include "server/backend/replies/boxes.h"
#include "server/backend/replies/header.h"
#include "server/backend/rules/seasons.h"
#include "server/backend/storage/standings.h"

namespace kv::server {
namespace {

constexpr int kLeaderboardRows = 50;

Json RowJson(const Standing& standing) {
  return {{"id", standing.userId},
          {"nombre", standing.name},
          {"stars", standing.stars},
          {"position", standing.position}};
}

// Looks up the reached rank once from the user's stars, then lets the leaderboard, the user's own
// figures and the list of ranks share one reply.
Json GetRanking(Request& request) {
  const Content& content = request.world.content;
  const Account& user = request.User();
  const Texts& texts = request.UserTexts();
  const Rank* reached = content.RankAt(user.balances.stars);
  // Ranks are matched by address, so RankAt has to point into the same content.seasons.ranks that
  // is walked below, and the rank must come in by reference. A copy would have another address and
  // never be marked as the owner's. Only the rank reached is marked, not those below it.
  const auto rankJson = [&](const Rank& rank) -> Json {
    return {{"id", rank.id},
            {"nombre", texts.Get("rank_names", rank.id)},
            {"min_points", rank.stars},
            {"owner", Flag(&rank == reached)},
            {"box", BoxPreviewJson(content, texts, kSeasonBoxKind, rank.boxDivision)}};
  };
  // When RankAt finds no rank, max_range is 0 and the null pointer matches no rank in the list
  // either.
  const Json info{{"user_position", PositionOf(request.database, user)},
                  {"user_stars", user.balances.stars},
                  {"max_range", reached ? reached->id : 0}};
  return {{"Ranking",
           {{"ranking", ArrayOf(TopStandings(request.database, kLeaderboardRows), RowJson)},
            {"info", info},
            {"ranges", ArrayOf(content.seasons.ranks, rankJson)}}}};
}

// The prize is claimed before the reply is built, so the header is written from the account as the
// claim left it. A missing or negative id_season throws in form.Int, before anything is claimed.
Json OpenRankingBox(Request& request) {
  const World& world = request.world;
  const Reward reward = ClaimSeasonPrize(request.User(), world, request.form.Int("id_season"));
  return {{"Ranking",
           {{"content", RewardJson(reward, world.content)},
            {"userHeader", HeaderJson(request.User(), world)}}}};
}

}  // namespace

Actions RankingActions() {
  return {
      {protocol::ranking::kGetRanking, GetRanking},
      {protocol::ranking::kOpenRankingBox, OpenRankingBox, StatusCode::ErrorOpenPack},
  };
}

}  // namespace kv::server
