// The backend's switches for the video-ad placements. Any reply may replace them.
#pragma once

#include <string>

namespace kv {

class Json;

class AdsConfig {
public:
  // Applies an "ads_capping" object and announces it. An absent one silently turns every switch
  // off.
  static void Init(const Json& node);

  static inline bool isFreeCoinsHomeActive = false;
  static inline bool isFreeCashHomeActive = false;
  static inline bool isOfferwallHomeActive = false;
  static inline bool isPlayerByVideoActive = false;
  static inline bool isReduceTimeBoxVideoActive = false;
  static inline bool isVideoBoxActive = false;
  static inline bool isRefreshShopVidsActive = false;
  static inline bool isDoubleRewardActive = false;
  static inline bool isInterstitialActive = false;

  static inline std::string freeCoinsCashTextHome;  // The label of the home ad buttons.
  static inline int secondsReducedInBoxByVideo = 0;
  static inline int freeCoinsCashAmount = 0;  // For one finished home video.

private:
  static void ReadSwitches(const Json& node);
  static void ReadRewards(const Json& node);
};

}  // namespace kv
