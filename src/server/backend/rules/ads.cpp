/*
 * Checks videos against a placement's switch and daily cap, and counts the watched ones by
 * placement name in the account's map of today.
 */
#include "server/backend/rules/ads.h"

namespace kv::server {
namespace {

bool WithinCap(const Account& user, const Content& content, const std::string& placement,
               int grace) {
  const AdPlacement& ad = content.ads.at(placement);
  const auto watched = user.today.find(placement);
  // A cap of 0 means no cap. With a cap of 5, a grace of 0 refuses the sixth video, while a grace
  // of 1 lets it through and refuses the seventh.
  const bool usedUp =
      ad.dailyCap > 0 && watched != user.today.end() && watched->second >= ad.dailyCap + grace;
  return ad.active && !usedUp;
}

int CountVideo(Account& user, const Content& content, const std::string& placement) {
  // Starts from 0 at the first video, and counts even where there is no cap.
  ++user.today[placement];
  return content.ads.at(placement).reward;
}

}  // namespace

bool AdAvailable(const Account& user, const Content& content, const std::string& placement) {
  return WithinCap(user, content, placement, 0);
}

int WatchAd(Account& user, const Content& content, const std::string& placement) {
  Require(AdAvailable(user, content, placement), "that video is not on offer");
  return CountVideo(user, content, placement);
}

std::optional<int> WatchChainedAd(Account& user, const Content& content,
                                  const std::string& placement) {
  if (!WithinCap(user, content, placement, 1)) return std::nullopt;
  return CountVideo(user, content, placement);
}

}  // namespace kv::server
