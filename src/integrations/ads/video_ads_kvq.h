// The game's one door to video ads. It alone decides what follows a video.
#pragma once

#include <string>
#include <string_view>

#include "platform/outside/ad_clients.h"
#include "platform/scene/component.h"

namespace kv {

enum class VideoAdType {
  REWARDED_VIDEO = 1,
  REDUCE_BOX_TIME = 2,
  BUY_PLAYER_SHOP = 3,
  REFRESH_SHOP = 4,
  VIDEO_BOX = 5,
  INTERSTITIAL = 6,
  DOUBLE_MATCH_REWARD = 7,
};

class VideoAdsKVQ : public Component {
public:
  static inline Handle<VideoAdsKVQ> instance;
  static inline VideoAdType lastAdType{};

  // The home screen decides on an interstitial by these.
  static inline bool didWatchVideoLastGame = false;  // Asked for the double reward.
  static inline bool didWatchAnyVideo = false;
  static inline bool didPlayAGame = false;

  std::string gameId = "7460001";

  void OnCreate() override;

  // When the placement is not ready, the home ad buttons are hidden and nothing else happens.
  void ShowAd(std::string_view zone, VideoAdType type);

private:
  void AdCallbackhandler(VideoResult result);
};

}  // namespace kv
