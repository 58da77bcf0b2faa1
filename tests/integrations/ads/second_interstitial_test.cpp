/*
 * Counts how often the second ad network is asked for an interstitial and checks when one appears.
 * A round trip through the shop and back, ended by opening a box, passes the moments at which the
 * game asks.
 */
#include <gtest/gtest.h>

#include "core/events/event_manager.h"
#include "core/sections/section_manager.h"
#include "integrations/ads/chartboost_kvq.h"
#include "platform/data/preferences.h"
#include "stand_ins/ads/local_ads.h"
#include "stand_ins/stand_ins.h"
#include "support/game_driver.h"
#include "support/stand_in_steps.h"

namespace kv {
namespace {

TEST(SecondInterstitial, IsAskedForAtItsMomentsButShowsOnlyWithFill) {
  GameDriver game;
  game.ArriveHome();
  // A reference, so that each round trip can reset the network's own counter.
  int& requests = StandIns::interstitials->requests;
  SectionManager& sections = *Find<SectionManager>();
  const auto roundTrip = [&] {
    requests = 0;
    sections.LoadSection(sections.shop);
    sections.LoadSection(sections.home);
    EventManager::OpenBoxDidFinishEvent();
    return requests;
  };

  EXPECT_EQ(roundTrip(), 2);
  EXPECT_FALSE(FindObject("VideoAd"));
  Preferences::SetInt("box_tutorial", 0);
  EXPECT_EQ(roundTrip(), 0);

  StandIns::interstitials->hasFill = true;
  // Called directly, it asks even with box_tutorial at 0, so that preference holds back just the
  // moments of the round trip.
  ChartboostKVQ::ShowIntersitial();
  SkipVideo(game);
  ChartboostKVQ::DisableAdvertisement();
  ChartboostKVQ::ShowIntersitial();
  // The counter stood at 0 after the last trip, so the call after disabling has asked for nothing.
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(game.Network().Count("ADS/AfterMatchVideoWatched"), 0);
}

}  // namespace
}  // namespace kv
