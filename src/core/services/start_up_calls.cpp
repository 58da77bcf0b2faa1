// The calls of Services that start the game, and the hand-out of their reply.
#include "clubs/club_connection_manager.h"
#include "core/cards/collection_manager.h"
#include "core/events/loading_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/services/services.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "economy/boxes/boxes_manager.h"
#include "economy/shop/iap_manager.h"
#include "economy/shop/shop_manager.h"
#include "home/home_manager.h"
#include "home/keepers/keeper_selector_manager.h"
#include "home/news/news_manager.h"
#include "integrations/analytics/onboarding_event_manager.h"
#include "integrations/social/facebook_facade.h"
#include "platform/base/log.h"
#include "platform/data/preferences.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

void WarnOfStatus(const Json& response) {
  if (HasStatus(response, StatusCode::SoftUpdateGame)) {
    Services::ShowError("Please update the game");
  } else if (HasStatus(response, StatusCode::Maintenance)) {
    Services::ShowMaintenance();
  }
}

void FillStores(const Json& response) {
  const Json user = response["usuario"];
  Config::Init(response["KVQConfig"]);
  ShopManager::SetShopData(user["shop"]);
  I18NDictionary::InitServer(response["KVQConfig"]["textos"]);
  Find<BoxesManager>()->BuildBoxes(user["boxes"]);
  KeeperSelectorManager::Init(response["keepers"]);
  NewsManager::Init(user["news"]);
  ClubConnectionManager::Init(user["club"]);
  Find<IAPManager>()->SetProducts(response["purchases"], user["shop"]["offer"]["payment"]);
  HomeManager::serverMessageData = user["server_message"];
}

// False when the device has no user.
bool RestoreUser(const Json& response) {
  const std::string ticket = response["Users"]["ticket"].Text();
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
  GetService("KVQConfig", "getURL", Form().AddField("version", GetVersion()),
             Bind(this, &Services::GetURLCB));
}

void Services::GetURLCB(const Json& response) {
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
  GetService("KVQConfig", "getData", form, Bind(this, &Services::WaitForEntrada));
}

void Services::WaitForEntrada(const Json& response) {
  if (!response.Has("status")) {
    LogError("Something went horribly wrong. Please try again.");
    return;
  }
  WarnOfStatus(response);
  Preferences::SetInt("server_message_read", 0);
  FillStores(response);
  const bool hasUser = RestoreUser(response);
  const bool isLinked = FacebookFacade::IsSocialId(response["usuario"]["id_fb"].Text());

  OnboardingEventManager::LoginEvent();
  if (std::exchange(isNewAcc, false)) AnnounceNewAccount(isLinked);
  LoadingEventManager::GetDataDidFinishEvent(hasUser);
  if (isLinked) FacebookFacade::instance->DoLogin(false);
}

}  // namespace kv
