// The modal placeholder that plays in place of a video ad. It can be skipped until it has run its
// time, and is then closed as finished.
#pragma once

#include "platform/outside/ad_clients.h"
#include "platform/scene/component.h"

namespace kv {

class Image;
class Label;

class VideoAdScreen : public Component {
public:
  static constexpr char kTemplate[] = "StandIns/VideoAd";
  static constexpr float kSeconds = 5;

  Handle<Image> progress;
  Handle<Label> countdown;
  Handle<Object> skipButton;
  Handle<Object> finishButton;

  static bool IsPlaying() { return static_cast<bool>(playing_); }
  // It outlasts scene changes. `done` may be empty.
  static void Play(VideoAdClient::Completion done);

  void OnUpdate() override;
  void Close();

private:
  static inline Handle<VideoAdScreen> playing_;
  VideoAdClient::Completion done_;
  float elapsed_ = 0;
};

}  // namespace kv
