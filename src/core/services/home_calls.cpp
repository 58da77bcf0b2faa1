// The calls of Services that the home screen makes: its videos and the season's leaderboard.
#include "core/events/event_manager.h"
#include "core/services/services.h"
#include "core/user/user.h"
#include "home/seasons/season_user_ranking_manager.h"
#include "integrations/ads/home_ads_controller.h"
#include "integrations/ads/rewarded_video_pop_up_controller.h"

namespace kv {

void Services::ClaimRewardedVideo(int /*amount*/, bool close) {
  hasToCloseRewardedVideo = close;
  GetService("ADS", HomeAdsController::PaysCash() ? "CashVideoWatched" : "CoinsVideoWatched", {},
             Bind(this, &Services::ClaimRewardedVideoCB));
}

void Services::ClaimRewardedVideoCB(const Json& response) {
  if (const Json header = response["ADS"]["userHeader"]) lastClaimHeader_ = header;
  if (hasToCloseRewardedVideo) FinishRewardedVideos();
}

void Services::FinishRewardedVideos() {
  // A claim that is still under way then applies its header on arrival.
  hasToCloseRewardedVideo = true;
  HomeAdsController::sumReward = 0;
  if (RewardedVideoPopUpController::instance) RewardedVideoPopUpController::instance->Close();
  User::UpdateHeaderData(std::exchange(lastClaimHeader_, {}));
  EventManager::UserInfoUpdatedEvent();
}

void Services::HomeInsterstitialWatched() {
  GetService("ADS", "AfterMatchVideoWatched", {}, IgnoreReply);
}

void Services::GetSeasonData() {
  GetService("Ranking", "getRanking", {}, Bind(this, &Services::GetSeasonDataCB));
}

void Services::GetSeasonDataCB(const Json& response) {
  const Handle<SeasonUserRankingManager> ranking = SeasonUserRankingManager::instance;
  if (ranking && Succeeded(response)) ranking->Init(response["Ranking"]);
}

}  // namespace kv
