/*
 * Sets up the home ad buttons from AdsConfig, starts their videos and keeps the running total of a
 * chain. Init runs at each enable and again whenever the config is refreshed, so the buttons
 * follow the switches while the screen is open. The total and the terms of the chain are static
 * and do not depend on an instance of the component.
 */
#include "integrations/ads/home_ads_controller.h"

#include "core/ads/ads_config.h"
#include "core/areas/area_links.h"
#include "core/events/home_event_manager.h"
#include "core/events/services_event_manager.h"
#include "integrations/ads/video_ads_kvq.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

void ViewVideo(std::string_view zone) {
  // The event goes out before the placement is checked, so listeners hear of the request even when
  // no video can be shown.
  HomeEventManager::RewardedVideoStartedEvent();
  VideoAdsKVQ::instance->ShowAd(zone, VideoAdType::REWARDED_VIDEO);
}

}  // namespace

void HomeAdsController::OnEnable() {
  Init();
  Listen(ServicesEventManager::AdsConfigDidRefresh, &HomeAdsController::Init);
}

void HomeAdsController::Init() {
  for (const auto& label : {coinsText, cashText, oferwallMultiplierText}) {
    label->text = AdsConfig::freeCoinsCashTextHome;
  }
  freeCoinsHolder->SetActive(AdsConfig::isFreeCoinsHomeActive);
  freeCashHolder->SetActive(AdsConfig::isFreeCashHomeActive);
  if (!AdsConfig::isFreeCoinsHomeActive && !AdsConfig::isFreeCashHomeActive) {
    offerWallHolder->SetActive(false);
  }
}

void HomeAdsController::SetOfferWallActive() {
  if (!freeCoinsHolder || !freeCashHolder || !offerWallHolder) return;
  for (const auto& holder : {freeCoinsHolder, freeCashHolder, offerWallHolder}) {
    holder->SetActive(false);
  }
}

void HomeAdsController::ViewCashVideo() {
  ViewVideo("cash_video");
}
void HomeAdsController::ViewCoinsVideo() {
  ViewVideo("coins_video");
}
void HomeAdsController::AddFinishedVideo() {
  // A total of zero marks a new chain, and only then are the terms read. If the first video pays
  // 50 and the config then changes to 80, the second still adds 50 and the total is 100.
  if (sumReward == 0) {
    chainPaysCash_ = AdsConfig::isFreeCashHomeActive;
    chainRewardPerVideo_ = AdsConfig::freeCoinsCashAmount;
  }
  sumReward += chainRewardPerVideo_;
}

bool HomeAdsController::PaysCash() {
  // With no chain open there are no stored terms, so the current switch answers.
  return sumReward > 0 ? chainPaysCash_ : AdsConfig::isFreeCashHomeActive;
}

void HomeAdsController::OpenOfferWall() {
  HomeEventManager::RewardedVideoStartedEvent();
}

namespace {

[[maybe_unused]] const bool kPaysCashLinked =
    AreaLinks::Link(AreaLinks::rewardedVideoPaysCash, &HomeAdsController::PaysCash);

}  // namespace

}  // namespace kv
