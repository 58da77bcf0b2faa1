/*
 * Shows the result of an ended season from a header's "seasonReward" and lets the user claim the
 * box. Init keeps the season's id, which OpenReward later passes to the box service; closing is
 * separate and can also come through closeSeasonReward.
 */
#include "home/seasons/season_end_reward_manager.h"

#include "clubs/club_connection_manager.h"
#include "core/areas/area_links.h"
#include "core/pictures/card_image_helper.h"
#include "core/user/user.h"
#include "economy/boxes/box_services.h"
#include "home/seasons/season_rank_manager.h"
#include "integrations/analytics/google_analytics_kvq.h"
#include "platform/data/json.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void SeasonEndRewardManager::Init(const Json& dataRaw) {
  if (!dataRaw) return;
  myRank = dataRaw["level"].RequiredInt();
  idSeason = dataRaw["id_season"].RequiredInt();
  rankName->text = dataRaw["rank_name"].Text();
  starsAmountText->text = dataRaw["stars"].Text();
  rewardBoxType = static_cast<BoxType>(dataRaw["id_box"].RequiredInt());
  // Read with Int, unlike the numbers above, which the reply must contain.
  rankingPosition = dataRaw["ranking_position"].Int();

  const auto& club = ClubConnectionManager::clanData;
  userName->text = User::name;
  clubName->text = club ? club->name : "";
  // The badges belong to SeasonRankManager, so its instance must be set before this runs.
  rankImage->sprite = SeasonRankManager::instance->GetSpriteByRank(myRank);
  SetRewardImage();
  // Shown after the filling, so a missing required number ends Init before the screen appears.
  SetShown(true);

  GoogleAnalyticsKVQ::SeasonRank(myRank);
  GoogleAnalyticsKVQ::SeasonRankingPosition(rankingPosition);
}

void SeasonEndRewardManager::SetRewardImage() {
  rewardImage->sprite = CardImageHelper::GetBox(rewardBoxType);
}

void SeasonEndRewardManager::OpenReward() {
  // Does not close the screen; Close does, directly or through the link below.
  Find<BoxServices>()->OpenSeasonBox(idSeason);
}

void SeasonEndRewardManager::SetShown(bool shown) {
  holder->SetActive(shown);
  bg->SetActive(shown);
}

namespace {

[[maybe_unused]] const bool kCloseSeasonLinked = AreaLinks::Link(AreaLinks::closeSeasonReward, [] {
  if (SeasonEndRewardManager::instance) SeasonEndRewardManager::instance->Close();
});

}  // namespace

}  // namespace kv
