/*
 * Logs the credits an offer wall reports; both keys must be present, since `at` throws without
 * them.
 */
#include "integrations/idle_services.h"

#include "platform/base/log.h"

namespace kv {

void IronSourceKVQ::OfferwallAdCreditedEvent(const std::map<std::string, std::string>& values) {
  LogInfo("I got OfferwallAdCreditedEvent, current credits = {}totalCredits = {}",
          values.at("credits"), values.at("totalCredits"));
}

}  // namespace kv
