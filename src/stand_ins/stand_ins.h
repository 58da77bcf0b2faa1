// The local versions of the outside services, and the one place that puts them to work.
#pragma once

#include <memory>

namespace kv {

class AnalyticsSink;
class AttributionSink;
class CrashSink;
class LocalInterstitials;
class LocalNotifications;
class LocalSocialNetwork;
class LocalStore;
class LocalVideoAds;

struct StandIns {
  // Puts a new set in place. What they keep across restarts is in the preferences.
  static void Install();

  static inline std::shared_ptr<AnalyticsSink> analytics;
  static inline std::shared_ptr<AttributionSink> attribution;
  static inline std::shared_ptr<CrashSink> crashReports;
  static inline std::shared_ptr<LocalVideoAds> videoAds;
  static inline std::shared_ptr<LocalInterstitials> interstitials;
  static inline std::shared_ptr<LocalSocialNetwork> socialNetwork;
  static inline std::shared_ptr<LocalNotifications> notifications;
  static inline std::shared_ptr<LocalStore> store;
};

}  // namespace kv
