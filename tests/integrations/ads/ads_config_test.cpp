/*
 * Feeds the ad settings with replies built by Capping and reads back the static members they fill.
 * These members outlive each call, so what one reply leaves behind can be seen after the next.
 */
#include "core/ads/ads_config.h"

#include <gmock/gmock.h>

#include "core/events/services_event_manager.h"
#include "core/services/services.h"
#include "platform/data/json.h"
#include "support/event_recorder.h"

namespace kv {
namespace {

// One switch is a bare number and the other a number in quotes, so both spellings are read. The
// doubled braces are how fmt writes a single one.
Json Capping(int coinsActive, int cashActive) {
  return Json::Parse(fmt::format(R"({{"coins_vids":{{"active":{},"reward":3,"multiplier":"coins"}},
      "cash_vids":{{"active":"{}","reward":40,"multiplier":"cash"}},
      "offerwall":{{"active":"true","multiplier":"wall"}},
      "box_time_vids":{{"active":1,"reward":600}}}})",
                                 coinsActive, cashActive));
}

TEST(AdsConfig, TheHomeVideoIsForCashThenForCoins) {
  const auto homeVideo = [](int coinsActive, int cashActive) {
    AdsConfig::Init(Capping(coinsActive, cashActive));
    return fmt::format("{} {}", AdsConfig::freeCoinsCashAmount, AdsConfig::freeCoinsCashTextHome);
  };

  EXPECT_EQ(homeVideo(1, 1), "40 cash");
  EXPECT_EQ(homeVideo(2, 0), "3 coins");
  // Neither 0 nor -2 turns a video on, so the text falls to the offerwall, whose own switch, the
  // word true, does not count as on.
  EXPECT_EQ(homeVideo(0, -2), "3 wall");
  EXPECT_FALSE(AdsConfig::isOfferwallHomeActive);
}

TEST(AdsConfig, NoObjectOrNoAdsSilentlyTurnsTheSwitchesOffAndKeepsTheNumbers) {
  EventRecorder refreshes(ServicesEventManager::AdsConfigDidRefresh);
  AdsConfig::Init(Capping(1, 1));
  ASSERT_TRUE(AdsConfig::isReduceTimeBoxVideoActive);

  AdsConfig::Init(Json());
  EXPECT_FALSE(AdsConfig::isReduceTimeBoxVideoActive);

  Services::noAds = true;
  AdsConfig::Init(Capping(1, 0));
  EXPECT_FALSE(AdsConfig::isFreeCoinsHomeActive);
  // Still the 40 of the first reply, although cash is off in this one.
  EXPECT_EQ(AdsConfig::freeCoinsCashAmount, 40);
  EXPECT_EQ(AdsConfig::secondsReducedInBoxByVideo, 600);
  // The first reply alone raised the event.
  EXPECT_EQ(refreshes.Count(), 1);
}

}  // namespace
}  // namespace kv
