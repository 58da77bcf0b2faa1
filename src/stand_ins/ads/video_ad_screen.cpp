/*
 * Puts the placeholder ad on screen, counts it down and reports to the caller how it ended.
 */
#include "stand_ins/ads/video_ad_screen.h"

#include <cmath>

#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void VideoAdScreen::Play(VideoAdClient::Completion done) {
  Object& screen = Instantiate(LoadTemplate(kTemplate));
  screen.KeepAcrossScenes();
  playing_ = screen.Get<VideoAdScreen>();
  playing_->done_ = std::move(done);
}

void VideoAdScreen::OnUpdate() {
  // Stops at exactly kSeconds, so that secondsLeft comes to 0 and Close() reports Finished.
  elapsed_ = std::min(kSeconds, elapsed_ + Time::Delta());
  progress->fillAmount = elapsed_ / kSeconds;
  // Rounds up, so with 0.2 seconds left it still shows 1 and offers the skip button.
  const int secondsLeft = static_cast<int>(std::ceil(kSeconds - elapsed_));
  countdown->text = secondsLeft > 0 ? std::to_string(secondsLeft) : "";
  skipButton->SetActive(secondsLeft > 0);
  finishButton->SetActive(secondsLeft == 0);
}

void VideoAdScreen::Close() {
  GetObject().Destroy();
  if (done_) done_(elapsed_ < kSeconds ? VideoResult::Skipped : VideoResult::Finished);
}

}  // namespace kv
