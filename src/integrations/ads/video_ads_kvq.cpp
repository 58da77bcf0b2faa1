/*
 * Shows a video for a zone and hands out what it earns once the ad client reports back. The
 * callback carries only a result, so ShowAd keeps the kind of video in lastAdType, and Reward
 * later switches on it, triggers the effect and gives the name for analytics. Effects that belong
 * to other areas are reached through AreaLinks or events.
 */
#include "integrations/ads/video_ads_kvq.h"

#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/services/services.h"
#include "integrations/ads/home_ads_controller.h"
#include "integrations/ads/rewarded_video_pop_up_controller.h"
#include "integrations/analytics/google_analytics_kvq.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

// The total has to grow before the pop-up opens, because Init copies it into the label and asks
// PaysCash, whose answer depends on it.
void AddHomeReward() {
  HomeAdsController::AddFinishedVideo();
  if (const auto popUp = RewardedVideoPopUpController::instance) popUp->Init();
}

// A video outlasts the scene that asked for it, as when a friendly match begins meanwhile.
void ReduceBoxTime() {
  AreaLinks::Call(AreaLinks::reduceBoxTimeWithVideo);
}

void ReportInterstitial() {
  // Without a Services instance the report is dropped.
  if (Services::instance) Services::instance->HomeInsterstitialWatched();
}

// Returns the name under which analytics knows that kind of video.
std::string_view Reward(VideoAdType type) {
  switch (type) {
    case VideoAdType::REWARDED_VIDEO:
      AddHomeReward();
      return "FREE_COINS";
    case VideoAdType::REDUCE_BOX_TIME:
      ReduceBoxTime();
      return "REDUCE_BOX_TIME";
    case VideoAdType::BUY_PLAYER_SHOP:
      return "BUY_PLAYER_SHOP";  // The shop claimed the card as it asked for the video.
    case VideoAdType::REFRESH_SHOP:
      AreaLinks::Call(AreaLinks::refreshShopWithVideo);
      return "REFRESH_SHOP";
    case VideoAdType::VIDEO_BOX:
      EventManager::VideoSeenEvent();
      return "VIDEO_BOX";
    case VideoAdType::INTERSTITIAL:
      ReportInterstitial();
      return "INTERSTITIAL";
    case VideoAdType::DOUBLE_MATCH_REWARD:
      AreaLinks::Call(AreaLinks::doubleMatchRewardWithVideo);
      return "DOUBLE_MATCH_REWARD";
  }
  // Reached by a value outside the enumerators, such as the zero that lastAdType starts with,
  // since they begin at 1.
  throw std::logic_error("A video finished that nobody asked for");
}

}  // namespace

void VideoAdsKVQ::OnCreate() {
  instance = this;
  VideoAdClient::Get().Initialise(gameId);
}

void VideoAdsKVQ::ShowAd(std::string_view zone, VideoAdType type) {
  LogInfo("SHOWING: {}", zone);
  lastAdType = type;
  VideoAdClient& client = VideoAdClient::Get();
  if (client.IsReady(zone)) {
    client.Show(zone, Bind(this, &VideoAdsKVQ::AdCallbackhandler));
  } else if (HomeAdsController::instance) {
    HomeAdsController::instance->SetOfferWallActive();
  }
}

void VideoAdsKVQ::AdCallbackhandler(VideoResult result) {
  switch (result) {
    case VideoResult::Failed:
      LogInfo("I swear this has never happened to me before");
      break;
    case VideoResult::Skipped:
      LogInfo("Ad skipped. Son, I am dissapointed in you");
      // A skipped interstitial is still reported as watched, just as a finished one is through
      // Reward. Skipping any other kind earns nothing.
      if (lastAdType == VideoAdType::INTERSTITIAL) ReportInterstitial();
      break;
    case VideoResult::Finished:
      LogInfo("Ad Finished. Rewarding player...");
      // Set for every kind that runs to its end, interstitials included, but not for a skipped or
      // failed one.
      didWatchAnyVideo = true;
      // Reward runs first, as the argument, so the effect has taken place before analytics hears
      // of the video.
      GoogleAnalyticsKVQ::VideoVisto(Reward(lastAdType));
      break;
  }
}

}  // namespace kv
