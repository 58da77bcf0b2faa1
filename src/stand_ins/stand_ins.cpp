#include "stand_ins/stand_ins.h"

#include "stand_ins/ads/local_ads.h"
#include "stand_ins/notifications/local_notifications.h"
#include "stand_ins/report_sinks.h"
#include "stand_ins/social/local_social_network.h"
#include "stand_ins/social/portrait_host.h"
#include "stand_ins/store/local_store.h"

namespace kv {
namespace {

template <typename StandIn>
void PutInPlace(std::shared_ptr<StandIn>& standIn) {
  standIn = std::make_shared<StandIn>();
  StandIn::Use(standIn);
}

}  // namespace

void StandIns::Install() {
  PutInPlace(analytics);
  PutInPlace(attribution);
  PutInPlace(crashReports);
  PutInPlace(videoAds);
  PutInPlace(interstitials);
  PutInPlace(socialNetwork);
  PutInPlace(notifications);
  PutInPlace(store);
  Http::Divert(PortraitHost::kAddress, std::make_shared<PortraitHost>());
}

}  // namespace kv
