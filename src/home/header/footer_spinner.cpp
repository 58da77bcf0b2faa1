/*
 * Turns the spinner and its dark backdrop on and off as a pair, following the start and finish
 * events of backend requests. Requests for club messages and club data do not turn it on.
 */
#include "home/header/footer_spinner.h"

#include "core/events/services_event_manager.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace kv {
namespace {

bool IsClubPoll(const std::string& address) {
  return address.find("getMessages") != std::string::npos ||
         address.find("getClubData") != std::string::npos;
}

}  // namespace

void FooterSpinner::OnEnable() {
  Listen(ServicesEventManager::ServiceRequestDidStart, &FooterSpinner::OnRequestDidStart);
  Listen(ServicesEventManager::ServiceRequestDidFinish, &FooterSpinner::OnRequestDidFinish);
}

void FooterSpinner::OnRequestDidStart(const std::string& data) {
  if (!IsClubPoll(data)) SetShown(true);
}

void FooterSpinner::SetShown(bool shown) {
  // Both handles must be set, or neither object is touched.
  if (!spinner || !bg_dark) return;
  spinner->GetObject().SetActive(shown);
  bg_dark->SetActive(shown);
}

}  // namespace kv
