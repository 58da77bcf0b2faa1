// The calls of Services that start the game, and the hand-out of their reply.
#include "core/analytics/onboarding_event_manager.h"
#include "core/cards/collection_manager.h"
#include "core/events/loading_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/services/services.h"
#include "core/social/facebook_facade.h"
#include "core/start_up/start_up_readers.h"
#include "core/user/user.h"
#include "platform/base/log.h"
#include "platform/data/preferences.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

// ApplyEnvelope may have shown the update notice already, in which case ShowError skips a copy
// that is still on screen. The maintenance status has no branch there, so it is handled here.
void WarnOfStatus(const Json& response) {
  if (HasStatus(response, StatusCode::SoftUpdateGame)) {
    Services::ShowError("Please update the game");
  } else if (HasStatus(response, StatusCode::Maintenance)) {
    Services::ShowMaintenance();
  }
}

// False when the device has no user.
bool RestoreUser(const Json& response) {
  const std::string ticket = response["Users"]["ticket"].Text();
  // Leaves before the ticket, the user or the cards are touched, so a reply without a user changes
  // none of them.
  if (ticket.empty()) return false;
  Services::userTicket = ticket;
  User::Init(response["usuario"]);
  CollectionManager::instance->PlayerCards(response["cards"]);
  CollectionManager::instance->MagicCards(response["magic_cards"]);
  return true;
}

void AnnounceNewAccount(bool isLinked) {
  const CollectionManager& cards = *CollectionManager::instance;
  OnboardingEventManager::InitialCoinsEvent(User::coins);
  OnboardingEventManager::InitialCashEvent(User::cash);
  OnboardingEventManager::InitialCardsPlayersEvent(cards.GetNumOwnedPlayers());
  OnboardingEventManager::InitialCardsSkillsEvent(cards.GetNumOwnedMagics());
  if (isLinked) OnboardingEventManager::FBConnectEvent();
}

}  // namespace

void Services::ShowMaintenance() {
  constexpr std::string_view kMaintenance =
      "We are working to improve the game. We'll be back online soon.";
  // ShowError does not look for duplicates when it gets a callback, so the check has to be made
  // here.
  if (!UIOverlayManager::IsShowing(std::string(kMaintenance))) {
    ShowError(std::string(kMaintenance), ExitAppOnError);
  }
}

Form Services::LicensedForm() {
  addLicense();
  Form form;
  form.AddField("lic", gameVersion).AddField("appversion", "1.00").AddField("appname", "BRISKMOOR");
  return form;
}

void Services::getURL() {
  GetService(protocol::config::kGetUrl, Form().AddField("version", GetVersion()),
             Bind(this, &Services::GetURLCB));
}

void Services::GetURLCB(const Json& response) {
  // The reply's url must end in a slash: "x/" gives "x/services/". Without one the configured
  // address stays in use, and start-up goes on with getData either way.
  if (const Json url = response["KVQConfig"]["url"]) urlService = url.Text() + "services/";
  getData();
}

void Services::getData() {
  Form form = LicensedForm();
  form.AddField("deviceuid", GetDeviceUID())
      .AddField("llaveroUUID", GetDeviceUID())
      .AddField("tipo_login", TYPE_LOGIN_ANONYMOUS)
      .AddField("updatesImagenes", "timestamp")
      .AddField("idioma", "en");
  GetService(protocol::config::kGetData, form, Bind(this, &Services::WaitForEntrada));
}

void Services::WaitForEntrada(const Json& response) {
  // Only a missing status stops the hand-out. A reply with a failing status, such as maintenance,
  // is still read after its warning.
  if (!response.Has("status")) {
    LogError("Something went horribly wrong. Please try again.");
    return;
  }
  WarnOfStatus(response);
  Preferences::SetInt("server_message_read", 0);
  StartUpReaders::ReadAll(response);
  // Must come before AnnounceNewAccount, which reports the coins, cash and cards that this fills
  // in.
  const bool hasUser = RestoreUser(response);
  const bool isLinked = FacebookFacade::IsSocialId(response["usuario"]["id_fb"].Text());

  OnboardingEventManager::LoginEvent();
  // Taking the flag down in the same step keeps a later start-up reply from announcing the account
  // again.
  if (std::exchange(isNewAcc, false)) AnnounceNewAccount(isLinked);
  LoadingEventManager::GetDataDidFinishEvent(hasUser);
  // The game account exists already, hence false: the login must not lead to the registration
  // panel. An id of "" or "0" skips it.
  if (isLinked) FacebookFacade::instance->DoLogin(false);
}

}  // namespace kv
