/*
 * Lets a user register or sign in through Facebook in the "Register" scene, and name or link an
 * existing account in other scenes. IsSignedOut tells the two uses apart and decides which request
 * is sent and what happens afterwards. The section methods switch between the login buttons, the
 * guest form and the recovery panel, while the requests go to Services, whose outcome comes back
 * through OnRegisterDidFinish.
 */
#include "core/start_up/register_manager.h"

#include "core/events/event_manager.h"
#include "core/events/loading_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/sections/section_manager.h"
#include "core/services/services.h"
#include "core/social/facebook_facade.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"
#include "platform/system/device.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace kv {
namespace {

// Judged by the scene alone, not by any account data, so renaming that scene would turn
// registrations into renames.
bool IsSignedOut() {
  return Scenes::ActiveName() == "Register";
}

std::string DeviceLanguage() {
  return Config::GetLanguageISO(Device::systemLanguage);
}

}  // namespace

void RegisterManager::OnEnable() {
  Listen(LoadingEventManager::RegisterDidFinish, &RegisterManager::OnRegisterDidFinish);
  Listen(LoadingEventManager::FacebookLoginDidFinish, &RegisterManager::OnFacebookLoginDidFinish);
}

void RegisterManager::OnStart() {
  SectionManager::canSwipeSection = false;
  LogDebug("Disabled swipe");
  inputUserName->characterLimit = kMaxNameLength;
  okButton->interactable = false;
}

void RegisterManager::OnUpdate() {
  // Checked each frame as well as in OnInputTextDidChange, so the button also follows text that
  // was set without a change event.
  okButton->interactable = !inputUserName || !inputUserName->Text().empty();
}

void RegisterManager::OnInputTextDidChange(const std::string& text) {
  okButton->interactable = !text.empty();
}

void RegisterManager::GuestSection() {
  loginButtonsParent->SetActive(false);
  guestParent->SetActive(true);
  inputUserName->Focus();
}

void RegisterManager::Back() {
  loginButtonsParent->SetActive(true);
  guestParent->SetActive(false);
  if (recoverFacebookParent) recoverFacebookParent->SetActive(false);
}

void RegisterManager::FacebookInUseSection() {
  // Leaves the current section showing when there is no recovery panel, as hiding the other two
  // would leave nothing to press.
  if (!recoverFacebookParent) return;
  loginButtonsParent->SetActive(false);
  guestParent->SetActive(false);
  recoverFacebookParent->SetActive(true);
}

void RegisterManager::RegisterAsGuest() {
  // Signed out, the name creates a new user; otherwise it only renames the present one.
  if (IsSignedOut()) {
    Find<Services>()->registerNewUser(inputUserName->Text(), DeviceLanguage());
  } else {
    Find<Services>()->SetUserName(inputUserName->Text());
  }
}

void RegisterManager::RegisterFB() {
  FacebookFacade::instance->DoLogin(true);
}

void RegisterManager::OnFacebookLoginDidFinish() {
  CompleteRegisterFB();
  SectionManager::canSwipeSection = true;
  LogDebug("Enabled swipe");
}

void RegisterManager::CompleteRegisterFB() {
  Services& service = *Find<Services>();
  const std::string& id = FacebookFacade::userFBId;
  const std::string& name = FacebookFacade::userFBName;
  const std::string& email = FacebookFacade::userEmail;
  // A signed-out user needs an account before the Facebook identity can be linked, so two requests
  // go out in this order. A signed-in user sends only the link.
  if (IsSignedOut()) service.registerNewUser(name, DeviceLanguage(), id, name, email);
  service.VincularFB(id, name, email);
}

void RegisterManager::OnRegisterDidFinish() {
  // Outside the "Register" scene the panel just hides itself. Inside it, the first event finds
  // isLeaving_ false, sets it and loads the home scene; a second one finds it true and does
  // nothing.
  if (!IsSignedOut()) {
    GetObject().SetActive(false);
  } else if (!std::exchange(isLeaving_, true)) {
    // A social sign-in finishes twice, once for each of its two requests.
    EventManager::SceneLoadingStartedEvent();
    Scenes::Load("Home");
  }
}

void RegisterManager::RecoverFacebookAccount() {
  Find<Services>()->RecoverFacebookAccount(FacebookFacade::userFBId);
}

void RegisterManager::FacebookAccountRecovered() {
  // Engine::Quit is handed to the popup, not called here, so that the message can be read first.
  UIOverlayManager::CreateInfoPopupWithAnimatedSpeaker(
      I18NDictionary::Get("register", "recovered_title", "Account recovered"),
      I18NDictionary::Get("register", "recovered",
                          "Your account has been recovered. Kickvale will close now, please start "
                          "it again to recover your account."),
      Engine::Quit);
}

}  // namespace kv
