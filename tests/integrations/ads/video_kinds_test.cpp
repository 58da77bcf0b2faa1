/*
 * Plays videos of several kinds to their end or skips them, and compares what is then sent to the
 * backend, to attribution and to analytics. The parameterised cases watch one kind each on the
 * home screen, and the others look at videos that outlive their scene and at the limits on
 * interstitials.
 */
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "integrations/ads/video_ads_kvq.h"
#include "stand_ins/report_sinks.h"
#include "stand_ins/stand_ins.h"
#include "support/game_driver.h"
#include "support/stand_in_steps.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Actions = std::vector<std::string>;

struct VideoKind {
  VideoAdType type;
  std::string name;
  // What the result alone sends to the backend.
  Actions whenFinished;
  // Kept apart from the finished result because an interstitial is reported either way.
  Actions whenSkipped;
};

class VideoKinds : public testing::TestWithParam<VideoKind> {
protected:
  Actions Watch(void (*end)(Stage&)) {
    VideoAdsKVQ::instance->ShowAd("", GetParam().type);
    // Taken after the ad was asked for, so that requests made by the asking itself are left out.
    const std::size_t before = game.Network().Requests().size();
    end(game);
    Actions sent;
    for (const SentRequest& request : std::span(game.Network().Requests()).subspan(before)) {
      sent.push_back(request.action);
    }
    return sent;
  }

  GameDriver game;
};

TEST_P(VideoKinds, OnlyAFinishedOneCountsAndIsClaimedOnce) {
  game.ArriveHome();
  game.Run(1);
  const VideoKind& kind = GetParam();
  const Journal& attributed = StandIns::attribution->events;

  // The skip comes first: once a video is finished, didWatchAnyVideo is set and could no longer
  // show that skipping leaves it alone.
  EXPECT_EQ(Watch(SkipVideo), kind.whenSkipped);
  EXPECT_FALSE(VideoAdsKVQ::didWatchAnyVideo);
  EXPECT_THAT(attributed.Entries(), IsEmpty());

  EXPECT_EQ(Watch(FinishVideo), kind.whenFinished);
  EXPECT_TRUE(VideoAdsKVQ::didWatchAnyVideo);
  // One entry after two videos, since the skipped one added none.
  EXPECT_THAT(attributed.Entries(), ElementsAre("video_reward reward_type=" + kind.name));
  EXPECT_THAT(StandIns::analytics->events.Entries(), testing::Contains("VIDEO_VISTO").Times(1));
}

const Actions kInterstitialReport{"ADS/AfterMatchVideoWatched"};

// The pop-up claims a home video, and the shop claims its card as it asks for the video.
INSTANTIATE_TEST_SUITE_P(
    Ads, VideoKinds,
    testing::Values(VideoKind{VideoAdType::REWARDED_VIDEO, "FREE_COINS", {}, {}},
                    VideoKind{VideoAdType::BUY_PLAYER_SHOP, "BUY_PLAYER_SHOP", {}, {}},
                    VideoKind{VideoAdType::INTERSTITIAL, "INTERSTITIAL", kInterstitialReport,
                              kInterstitialReport}),
    [](const auto& kind) { return kind.param.name; });

TEST(VideoAds, OneThatOutlastsItsSceneClaimsNothing) {
  GameDriver game;
  game.ArriveHome();
  // An empty scene takes the place of the home screen, and with it goes whatever would have
  // claimed the reward.
  game.Show([](Object&) {});
  const std::size_t sent = game.Network().Requests().size();
  for (const VideoAdType type : {VideoAdType::REDUCE_BOX_TIME, VideoAdType::REFRESH_SHOP,
                                 VideoAdType::VIDEO_BOX, VideoAdType::DOUBLE_MATCH_REWARD}) {
    VideoAdsKVQ::instance->ShowAd("", type);
    FinishVideo(game);
  }
  EXPECT_EQ(game.Network().Requests().size(), sent);
  // Attribution still hears of all four finished videos, though the backend hears of none.
  EXPECT_EQ(StandIns::attribution->events.Entries().size(), 4U);
}

TEST(VideoAds, AnInterstitialFollowsAnOpeningUntilAnyVideoIsFinishedOrItsCapIsReached) {
  GameDriver game;
  game.GetBackend().OverrideAd("after_match_vids", "active", 1);
  game.GetBackend().OverrideAd("after_match_vids", "daily_cap", 3);
  game.ArriveHome();
  // Finishes a box opening and tells whether an interstitial came up on top of it.
  const auto followsAnOpening = [] {
    EventManager::OpenBoxDidFinishEvent();
    return static_cast<bool>(FindObject("VideoAd"));
  };
  // Skipping the first leaves room for a second; finishing that one ends them.
  for (const auto end : {SkipVideo, FinishVideo}) {
    ASSERT_TRUE(followsAnOpening());
    end(game);
  }
  EXPECT_FALSE(followsAnOpening());

  // Lifts that stop, so that what holds back the ad after the next one is the daily cap of 3.
  VideoAdsKVQ::didWatchAnyVideo = false;
  ASSERT_TRUE(followsAnOpening());
  SkipVideo(game);
  EXPECT_FALSE(followsAnOpening());
  // Skipped ones count towards the cap too: two were skipped and one was finished.
  EXPECT_EQ(game.Network().Count("ADS/AfterMatchVideoWatched"), 3);
}

}  // namespace
}  // namespace kv
