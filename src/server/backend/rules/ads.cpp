#include "server/backend/rules/ads.h"

namespace kv::server {

bool AdAvailable(const Account& user, const Content& content, const std::string& placement) {
  const AdPlacement& ad = content.ads.at(placement);
  const auto watched = user.today.find(placement);
  const bool usedUp =
      ad.dailyCap > 0 && watched != user.today.end() && watched->second >= ad.dailyCap;
  return ad.active && !usedUp;
}

int WatchAd(Account& user, const Content& content, const std::string& placement) {
  Require(AdAvailable(user, content, placement), "that video is not on offer");
  ++user.today[placement];
  return content.ads.at(placement).reward;
}

}  // namespace kv::server
