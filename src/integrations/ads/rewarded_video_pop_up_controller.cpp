/*
 * Shows the total kept by HomeAdsController and sends it to Services when the player claims. Init
 * re-arms the claim after each finished video, and whichever button is pressed first uses it up,
 * so pressing again sends no second claim for the same video. The total itself is cleared through
 * the closeRewardedVideos link and not by the buttons.
 */
#include "integrations/ads/rewarded_video_pop_up_controller.h"

#include <utility>

#include "core/ads/ads_config.h"
#include "core/areas/area_links.h"
#include "core/services/services.h"
#include "integrations/ads/home_ads_controller.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void RewardedVideoPopUpController::Init() {
  isClaimOwed_ = true;
  const bool paysCash = HomeAdsController::PaysCash();
  // Another video is offered only while the chain's own currency is switched on: a chain that pays
  // cash hides the button once cash is off, even if coins are still on.
  claimAndViewHolder->SetActive(paysCash ? AdsConfig::isFreeCashHomeActive
                                         : AdsConfig::isFreeCoinsHomeActive);
  resourceImage->sprite = paysCash ? cashResourceImage : coinsResourceImage;
  amountText->SetNumber(HomeAdsController::sumReward);
  bgDark->SetActive(true);
  holder->SetActive(true);
}

void RewardedVideoPopUpController::Close() {
  bgDark->SetActive(false);
  holder->SetActive(false);
}

void RewardedVideoPopUpController::Claim() {
  // std::exchange clears the flag before the call is made. When ClaimAndViewNext has already
  // claimed and no further video finished, this only ends the chain.
  if (std::exchange(isClaimOwed_, false)) {
    Services::instance->ClaimRewardedVideo(HomeAdsController::sumReward, true);
  } else {
    Services::instance->FinishRewardedVideos();
  }
}

void RewardedVideoPopUpController::ClaimAndViewNext() {
  if (std::exchange(isClaimOwed_, false)) {
    Services::instance->ClaimRewardedVideo(HomeAdsController::sumReward, false);
  }
  if (HomeAdsController::PaysCash()) {
    HomeAdsController::instance->ViewCashVideo();
  } else {
    HomeAdsController::instance->ViewCoinsVideo();
  }
}

namespace {

[[maybe_unused]] const bool kCloseVideosLinked =
    AreaLinks::Link(AreaLinks::closeRewardedVideos, [] {
      // Zero also ends the chain, so the next finished video takes fresh terms. This happens even
      // when no pop-up exists.
      HomeAdsController::sumReward = 0;
      if (RewardedVideoPopUpController::instance) RewardedVideoPopUpController::instance->Close();
    });

}  // namespace

}  // namespace kv
