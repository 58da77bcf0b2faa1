/*
 * Copies the backend's ad settings into static fields that the whole program shares. The switches
 * are read first, because ReadRewards picks its source by the home video flags, and listeners are
 * told once both are done.
 */
#include "core/ads/ads_config.h"

#include "core/events/services_event_manager.h"
#include "core/services/services.h"
#include "platform/data/json.h"

namespace kv {

void AdsConfig::Init(const Json& node) {
  // This path leaves the reward fields at their earlier values and raises no event.
  if (Services::noAds || !node) {
    ReadSwitches(Json());
    return;
  }
  ReadSwitches(node);
  ReadRewards(node);
  ServicesEventManager::AdsConfigDidRefreshEvent();
}

void AdsConfig::ReadSwitches(const Json& node) {
  const auto isActive = [&](const char* placement) { return node[placement]["active"].Int() > 0; };
  isFreeCoinsHomeActive = isActive("coins_vids");
  isFreeCashHomeActive = isActive("cash_vids");
  isPlayerByVideoActive = isActive("buy_card_vids");
  isReduceTimeBoxVideoActive = isActive("box_time_vids");
  isVideoBoxActive = isActive("box_vids");
  isRefreshShopVidsActive = isActive("shop_vids");
  isDoubleRewardActive = isActive("win_vids");
  isOfferwallHomeActive = isActive("offerwall");
  isInterstitialActive = isActive("after_match_vids");
}

void AdsConfig::ReadRewards(const Json& node) {
  // Cash wins when both home videos are active. With neither, the label comes from the offerwall,
  // but the amount is still read from "coins_vids".
  const Json homeVideo = node[isFreeCashHomeActive ? "cash_vids" : "coins_vids"];
  const bool hasHomeVideo = isFreeCashHomeActive || isFreeCoinsHomeActive;
  freeCoinsCashAmount = homeVideo["reward"].Int();
  freeCoinsCashTextHome = (hasHomeVideo ? homeVideo : node["offerwall"])["multiplier"].Text();
  secondsReducedInBoxByVideo = node["box_time_vids"]["reward"].Int();
}

}  // namespace kv
