/*
 * Both clients play through VideoAdScreen and first ask it whether an ad is playing; a video ad
 * that cannot show reports Failed at once, while an interstitial is just dropped.
 */
#include "stand_ins/ads/local_ads.h"

#include "stand_ins/ads/video_ad_screen.h"

namespace kv {

bool LocalVideoAds::IsReady(std::string_view /*placement*/) const {
  return isInitialised_ && hasFill && !VideoAdScreen::IsPlaying();
}

void LocalVideoAds::Show(std::string_view placement, const Completion& done) {
  if (!IsReady(placement)) return done(VideoResult::Failed);
  placementsShown.Add(std::string(placement.empty() ? "default" : placement));
  VideoAdScreen::Play(done);
}

void LocalInterstitials::LoadAndShow() {
  // Counts the requests that show nothing too.
  ++requests;
  if (hasFill && !VideoAdScreen::IsPlaying()) VideoAdScreen::Play({});
}

}  // namespace kv
