// The hub of the backend request layer.
#pragma once

#include <string>

#include "platform/base/event.h"

namespace kv {

struct ServicesEventManager {
  // The request's address.
  static inline Event<const std::string&> ServiceRequestDidStart;
  // The reply's text, before its status is looked at.
  static inline Event<const std::string&> ServiceRequestDidFinish;
  static inline Event<> AdsConfigDidRefresh;

  static void ServiceRequestDidStartEvent(const std::string& request) {
    ServiceRequestDidStart.Raise(request);
  }
  static void ServiceRequestDidFinishEvent(const std::string& response) {
    ServiceRequestDidFinish.Raise(response);
  }
  static void AdsConfigDidRefreshEvent() { AdsConfigDidRefresh.Raise(); }
};

}  // namespace kv
