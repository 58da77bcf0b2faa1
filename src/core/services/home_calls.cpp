// The calls of Services that the home screen makes: its videos and the season's leaderboard.
#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/services/services.h"
#include "core/user/user.h"

namespace kv {

void Services::ClaimRewardedVideo(int /*amount*/, bool close) {
  hasToCloseRewardedVideo = close;
  GetService(AreaLinks::Call(AreaLinks::rewardedVideoPaysCash) ? protocol::ads::kCashVideoWatched
                                                               : protocol::ads::kCoinsVideoWatched,
             {}, Bind(this, &Services::ClaimRewardedVideoCB));
}

void Services::ClaimRewardedVideoCB(const Json& response) {
  if (const Json header = response["ADS"]["userHeader"]) lastClaimHeader_ = header;
  if (hasToCloseRewardedVideo) FinishRewardedVideos();
}

void Services::FinishRewardedVideos() {
  // A claim that is still under way then applies its header on arrival.
  hasToCloseRewardedVideo = true;
  AreaLinks::Call(AreaLinks::closeRewardedVideos);
  User::UpdateHeaderData(std::exchange(lastClaimHeader_, {}));
  EventManager::UserInfoUpdatedEvent();
}

void Services::HomeInsterstitialWatched() {
  GetService(protocol::ads::kAfterMatchVideoWatched, {}, IgnoreReply);
}

void Services::GetSeasonData() {
  GetService(protocol::ranking::kGetRanking, {}, Bind(this, &Services::GetSeasonDataCB));
}

void Services::GetSeasonDataCB(const Json& response) {
  if (Succeeded(response)) AreaLinks::Call(AreaLinks::readSeasonRanking, response["Ranking"]);
}

}  // namespace kv
