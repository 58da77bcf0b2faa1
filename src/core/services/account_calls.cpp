// The calls of Services that create, name, link, recover and leave an account.
#include "core/analytics/onboarding_event_manager.h"
#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/events/loading_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/sections/section_manager.h"
#include "core/services/services.h"
#include "core/social/facebook_facade.h"
#include "core/start_up/register_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "platform/base/log.h"
#include "platform/data/text.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

// Other players can read a social id, so the id alone proves nothing.
void AddSocialProof(Form& form) {
  form.AddField("accessToken", FacebookFacade::AccessToken());
}

// The envelope shows nothing for a refusal, which would leave a tap unanswered.
bool Accepted(const Json& response) {
  // These two statuses get a general message here. Other failures just return false, so callers
  // need only stop.
  if (HasStatus(response, StatusCode::ErrorWithCustomMessage) ||
      HasStatus(response, StatusCode::Maintenance)) {
    UIOverlayManager::CreateErrorOverlay(
        I18NDictionary::Get("error", "account_refused", "That didn't work. Please try again."));
  }
  return Succeeded(response);
}

// With the registration panel open and able to offer recovery, the conflict is shown inside it.
// Elsewhere the photo event reports false and an overlay explains the refusal.
void OnLinkRefused() {
  const Handle<RegisterManager> panel = Find<RegisterManager>();
  if (panel && panel->recoverFacebookParent) {
    panel->FacebookInUseSection();
    return;
  }
  HomeEventManager::FacebookPhotoEvent(false);
  UIOverlayManager::CreateErrorOverlay(
      I18NDictionary::Get("error", "facebook_linked_error",
                          "Sorry, this social account is already linked to a different account"));
}

void RefreshHeader(const Json& response) {
  User::UpdateHeaderData(response["Users"]["userHeader"]);
  EventManager::UserInfoUpdatedEvent();
}

}  // namespace

// An empty idFB makes this an anonymous registration, identified by the device alone. With an id,
// the social name, email and access token are sent too.
void Services::registerNewUser(const std::string& nombreUsuario, const std::string& idioma,
                               const std::string& idFB, const std::string& nombreFB,
                               const std::string& emailFB) {
  Form form = LicensedForm();
  form.AddField("alta_usuario", 1)
      .AddField("nombre", nombreUsuario)
      .AddField("deviceuid", GetDeviceUID())
      .AddField("llaveroUUID", GetDeviceUID())
      .AddField("idioma", idioma)
      .AddField("tipo_login", idFB.empty() ? TYPE_LOGIN_ANONYMOUS : TYPE_LOGIN_FACEBOOK);
  if (!idFB.empty()) {
    form.AddField("id_fb", idFB).AddField("nombre", nombreFB).AddField("email", emailFB);
    AddSocialProof(form);
  }
  // Set before the request goes out, so it already holds when the reply is handled.
  isNewAcc = true;
  GetService(protocol::users::kRegister, form, Bind(this, &Services::RegisterNewUserCB));
}

// Swiping comes back on and any configuration is applied even if the registration failed. The
// ticket decides success: without one, nothing after that check runs.
void Services::RegisterNewUserCB(const Json& response) {
  SectionManager::canSwipeSection = true;
  if (response.Has("KVQConfig")) Config::Init(response["KVQConfig"]);
  if (response["Users"]["ticket"].Text().empty()) {
    LogWarning("no ticket");
    // The hand-out, which would tell of it, does not run without a user.
    if (HasStatus(response, StatusCode::Maintenance)) ShowMaintenance();
    return;
  }
  // Stored first, so the ticket is in place for whatever the next two calls set off.
  userTicket = response["Users"]["ticket"].Text();
  WaitForEntrada(response);
  LoadingEventManager::RegisterDidFinishEvent();
}

void Services::VincularFB(const std::string& fbID, const std::string& fbName,
                          const std::string& fbEmail) {
  Form form;
  form.AddField("fbID", fbID).AddField("fbName", fbName).AddField("fbEmail", fbEmail);
  AddSocialProof(form);
  GetService(protocol::users::kLinkSocialLogin, form, Bind(this, &Services::VincularFBCB));
}

// A refused link changes nothing on the user. Only an accepted one refreshes the header, records
// the social id and announces the connection.
void Services::VincularFBCB(const Json& response) {
  LogInfo("cheking facebook");
  // Has to come before Accepted, which would answer the same status with its general message
  // instead of the one about an account in use.
  if (HasStatus(response, StatusCode::ErrorWithCustomMessage)) return OnLinkRefused();
  if (!Accepted(response)) return;
  AreaLinks::Call(AreaLinks::socialAccountLinked);
  RefreshHeader(response);
  // Comes after the header update, so the id just linked is the one that stands.
  User::idFB = FacebookFacade::userFBId;
  OnboardingEventManager::FBConnectEvent();
  LoadingEventManager::RegisterDidFinishEvent();
}

void Services::SetUserName(const std::string& name) {
  GetService(protocol::users::kSetName, Form().AddField("name", name),
             Bind(this, &Services::SetUserNameCB));
}

// After a refusal the name and the swipe flag stay as they were, and the finish event is not
// raised, so the player can try again.
void Services::SetUserNameCB(const Json& response) {
  if (!Accepted(response)) return;
  LoadingEventManager::RegisterDidFinishEvent();
  RefreshHeader(response);
  SectionManager::canSwipeSection = true;
}

void Services::RecoverFacebookAccount(const std::string& fbID) {
  Form form;
  form.AddField("fbID", fbID).AddField("device", GetDeviceUID());
  AddSocialProof(form);
  GetService(protocol::users::kRecoverAccount, form,
             Bind(this, &Services::RecoverFacebookAccountCB));
}

void Services::RecoverFacebookAccountCB(const Json& response) {
  if (!Accepted(response)) return;
  // The panel may have closed while the request was under way; the reply is then dropped.
  if (const auto panel = Find<RegisterManager>()) panel->FacebookAccountRecovered();
}

void Services::Logout() {
  GetService(protocol::users::kLogout, {}, Bind(this, &Services::LogoutCB));
}

void Services::LogoutCB(const Json& response) {
  // The server still plays the device as this user, so the sign-in screen would only bring it back.
  if (!Accepted(response)) return;
  // The ticket goes only once the server has accepted, and before the scene changes, so the
  // sign-in screen starts without the old session.
  userTicket.clear();
  User::idFB.clear();  // Or only that social account could sign in next.
  AreaLinks::Call(AreaLinks::forgetClub);
  EventManager::SceneLoadingStartedEvent();
  Scenes::Load("Register");
}

// Choosing the current language sends nothing. The new one travels with the callback, because
// Config::language keeps its old value until the texts arrive.
void Services::ChangeLanguage(const std::string& newLanguage) {
  if (newLanguage == Config::language) return;
  GetService(protocol::users::kSelectLanguage, Form().AddField("language", newLanguage),
             Bind(this, &Services::ChangeLanguageCB, newLanguage));
}

void Services::ChangeLanguageCB(const std::string& language, const Json& response) {
  const Json texts = response["Users"]["textos"];
  // Without texts the old language stays in force, so the setting and the dictionary do not drift
  // apart.
  if (!texts) return;
  // Language, casing rules and dictionary are all switched before the event and the reload of
  // Home, so that listeners and the new scene read the new texts.
  Config::language = language;
  SetCasingLanguage(language);
  I18NDictionary::InitServer(texts);
  EventManager::LanguageChangedEvent();
  Scenes::Load("Home");
}

// The reply is ignored, so a failed call goes unnoticed here and is not repeated.
void Services::StoreDeviceToken(const std::string& name) {
  GetService(protocol::users::kSetDeviceToken, Form().AddField("name", name), IgnoreReply);
}

}  // namespace kv
