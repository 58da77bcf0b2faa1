/*
 * Sends backend requests and sorts their replies. GetService adds the credentials, posts the form
 * and starts a routine that passes the finished download to ApplyEnvelope, which handles transport
 * errors, lost sessions and demands to update before a completion sees the reply. GetNewSession
 * replaces a lost ticket, and ProcessEvent tells the observers how that went. Ticket and address
 * are static and so shared between components; observers, endings and the restore flag belong to
 * one component.
 */
#include "core/services/services.h"

#include <typeinfo>

#include "core/ads/ads_config.h"
#include "core/crash_reports/crashlytics_kvq.h"
#include "core/events/services_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/services/mask_ticket.h"
#include "platform/base/log.h"
#include "platform/data/preferences.h"
#include "platform/data/text.h"
#include "platform/data/text_resource.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"
#include "platform/system/device.h"

namespace kv {

// A derived component only takes over `instance`. The exact Services object also becomes the
// fallback and sets the shared address, which a derived one would overwrite from its own fields.
void Services::OnCreate() {
  instance = this;
  if (typeid(*this) != typeid(Services)) return;
  base_ = this;
  ConfigureURLService();
  GetObject().KeepAcrossScenes();
}

void Services::OnDeactivate() {
  // Leaves `instance` alone if another live component holds it. The loop below asks for the first
  // entry anew each time, because an ending may itself add or remove requests.
  if (!instance || instance == this) instance = base_;
  // No reply will be handled here any more.
  while (!endings_.empty()) EndRequest(endings_.begin()->first);
}

void Services::ConfigureURLService() const {
  // The order must match GameEnvironment, whose value is the index: STAGING is 2 and picks
  // urlSTAGING. at() throws for a value beyond the four.
  const std::array addresses{urlZOREL, urlDEV, urlSTAGING, urlRELEASE};
  urlService = addresses.at(static_cast<int>(entorno)) + urlVersion + "/services/";
  LogInfo("URL:{}", urlService);
}

void Services::addLicense() {
  try {
    gameVersion = ParseInt(ReadXmlResource("Xml/license", "license/gameVersion"));
  } catch (const ParseError& failure) {
    LogError(
        "No se ha podido abrir el archivo de configuracion de Services, por favor cree un nuevo "
        "perfil.\nSetup Foundry > Create New Game > Go to create game, rellena el campo New Game "
        "Version y guarda los datos\npulsando Save Game {}",
        failure.what());
    gameVersion = ParseInt(fallbackLicense);
  }
}

void Services::AddCommonFields(Form& form) {
  if (userTicket.empty()) {
    addLicense();
    form.AddField("lic", gameVersion);
    if (const std::string token = GetAccessToken(); !token.empty()) {
      form.AddField("llaverouid", token);
    }
    form.AddField("deviceuid", GetDeviceUID());
  } else {
    form.AddField("ticket", userTicket);
  }
  form.AddField("dispositivo", Device::model == "<Amazon>" ? "amazon" : "android");
}

void Services::GetService(protocol::Endpoint endpoint, Form form, Completion aCallback,
                          Action ended) {
  AddCommonFields(form);
  lastRequest = fmt::format("{}{}/{}", urlService, endpoint.controller, endpoint.action);
  const int request = ++requestsSent_;
  if (ended) endings_[request] = std::move(ended);
  const RoutineHandle waiting = StartRoutine(
      WaitForRequest(Http::Post(lastRequest, std::move(form)), std::move(aCallback), request));
  // The ending must not be lost if the routine is already over here. Should WaitForRequest have
  // run it, this call does nothing, as EndRequest takes the entry out before calling it.
  if (!waiting.IsRunning()) EndRequest(request);
}

Routine Services::WaitForRequest(DownloadRef download, Completion completion, int request) {
  ServicesEventManager::ServiceRequestDidStartEvent(lastRequest);
  co_await WaitFor(download);
  Guarded("a backend reply", [&] { ApplyEnvelope(*download, completion); });
  EndRequest(request);
}

void Services::EndRequest(int request) {
  if (const auto ending = endings_.extract(request)) Guarded("a request's end", ending.mapped());
}

void Services::ApplyEnvelope(const Download& download, const Completion& completion) {
  lastResponse = MaskTicket(download.Text());
  ServicesEventManager::ServiceRequestDidFinishEvent(lastResponse);
  if (!download.Error().empty()) {
    ReportBackendError("Service unavailable. Please try again later.001 # " + download.Error());
    return;
  }

  // Parsed from the unmasked text, since GetNewSessionCB needs the ticket that lastResponse no
  // longer holds.
  const Json reply = Json::Parse(download.Text());
  // The first loss offers a new session and withholds the reply. A further loss before a ticket
  // arrives, even in the answer to GetNewSession, counts as an error and does reach the
  // completion, which can then give up.
  const bool sessionLost = HasStatus(reply, StatusCode::SessionLost);
  if (!reply.Has("status") || HasStatus(reply, StatusCode::Database) ||
      (sessionLost && hasTryToRestoreSession)) {
    ReportBackendError("Service unavailable. Please try again later. Status: " +
                       reply["status"].Text());
    if (completion) completion(reply);
  } else if (sessionLost) {
    hasTryToRestoreSession = true;
    // The overlay may outlive an area's component.
    ShowError("Session lost", [self = Handle(this)] { (self ? self : base_)->GetNewSession(); });
    ProcessEvent(Events::SessionLost);
  } else if (HasStatus(reply, StatusCode::HardUpdateGame)) {
    ShowError("Please update the game");
  } else if (completion) {
    if (HasStatus(reply, StatusCode::SoftUpdateGame)) ShowError("Please update the game");
    ParseAdsCapping(reply);
    completion(reply);
  }
}

void Services::ReportBackendError(const std::string& message) const {
  ShowError(message);
  if (const auto reports = Find<CrashlyticsKVQ>())
    reports->LogBackendError(lastRequest, lastResponse);
}

// A message with a callback is shown even as a duplicate, since dropping it would drop its action
// too.
void Services::ShowError(const std::string& message, Action callback) {
  // During an outage the club's polls would otherwise pile up a copy every few seconds.
  if (callback || !UIOverlayManager::IsShowing(message)) {
    UIOverlayManager::CreateErrorOverlay(message, std::move(callback));
  }
  LogWarning("{}", message);
}

bool Services::IsCorrectStatus(int statusCode) {
  const auto status = static_cast<StatusCode>(statusCode);
  return status == StatusCode::Ok || status == StatusCode::OkWithMessage;
}

// The settings may sit at the top, in the user's record or in that of a list's first element; Init
// runs for each holder that has them.
void Services::ParseAdsCapping(const Json& data) {
  for (const Json& holder : {data, data["usuario"], data[0]["usuario"]}) {
    if (holder.Has("ads_capping")) AdsConfig::Init(holder["ads_capping"]);
  }
}

void Services::GetNewSession() {
  // AddCommonFields must find no ticket here, or it would send the lost one instead of the licence
  // and the device's details.
  userTicket.clear();
  GetService(protocol::config::kRefreshTicket, {}, Bind(this, &Services::GetNewSessionCB));
}

void Services::GetNewSessionCB(const Json& response) {
  const std::string ticket = response["KVQConfig"]["ticket"].Text();
  if (!Succeeded(response)) {
    LogError("ERROR fallo al obtener nuevo ticket");
    ProcessEvent(Events::ImpossibleRestoreSession);
  } else if (ticket.empty()) {
    ProcessEvent(Events::ImpossibleRestoreSession);
  } else {
    // Stays set after a failed restore, so a further loss is reported without a new offer. The
    // ticket is stored before the event so that observers can already use it.
    hasTryToRestoreSession = false;
    userTicket = ticket;
    ProcessEvent(Events::RestoreSession);
  }
}

void Services::AddObserver(Events action, Action callback, std::optional<std::string> condition) {
  observers_[action].push_back({std::move(callback), std::move(condition)});
}

void Services::ProcessEvent(Events eventFired, const std::optional<std::string>& identifier) {
  // The list is taken out first, so a callback that adds an observer for this event neither
  // disturbs the loop nor gets that observer run in it. An entry with condition "7" is put back
  // for identifier "8" or none; one without a condition runs for any.
  for (ActionConditional& entry : std::exchange(observers_[eventFired], {})) {
    if (!entry.callback) continue;
    if (entry.condition && entry.condition != identifier) {
      observers_[eventFired].push_back(std::move(entry));
    } else {
      entry.callback();
    }
  }
}

std::string Services::GetAccessToken() {
  return Preferences::GetString("access_token");
}

std::string Services::GetDeviceUID() {
  return Device::id;
}

std::string Services::GetVersion() {
  return Device::appVersion;
}

void Services::ExitAppOnError() {
  Engine::Quit();
}

}  // namespace kv
