// The game's one client of the backend: the session, the reply envelope, and the start-up and
// account calls. Each area keeps its own calls in a class derived from this one.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/status_code.h"
#include "platform/data/form.h"
#include "platform/data/json.h"
#include "platform/net/http.h"
#include "platform/scene/component.h"
#include "protocol/actions.h"

namespace kv {

enum class GameEnvironment { ZOREL, DEV, STAGING, RELEASE };

class Services : public Component {
public:
  using Completion = std::function<void(const Json&)>;

  enum class Events { RegisterNewUser, SessionLost, RestoreSession, ImpossibleRestoreSession };
  struct ActionConditional {
    Action callback;
    std::optional<std::string> condition;
  };

  static constexpr int TYPE_LOGIN_ANONYMOUS = 1;
  static constexpr int TYPE_LOGIN_FACEBOOK = 2;

  // The component created last, or the base one once that is gone.
  static inline Handle<Services> instance;
  static inline std::string urlService;
  static inline std::string userTicket;  // Empty without a session.
  static inline int gameVersion = 0;     // The licence number.

  // Switches for special editions of the game.
  static inline bool noAds = false;
  static inline bool noRealMoney = false;
  static inline bool BemobiVersion = false;

  // Set by the scene, on the base component.
  GameEnvironment entorno = GameEnvironment::STAGING;
  std::string urlZOREL;
  std::string urlDEV;
  std::string urlSTAGING;
  std::string urlRELEASE;
  std::string urlVersion;
  static inline std::string fallbackLicense = "424242";

  std::string lastRequest;
  std::string lastResponse;  // With its session ticket masked.
  bool hasTryToRestoreSession = false;
  bool hasToCloseRewardedVideo = false;
  bool isNewAcc = false;

  // An area's class that overrides this calls it too.
  void OnCreate() override;

  // Posts `form` and returns at once. `aCallback` gets the whole reply, also a failed one (test it
  // with Succeeded), but does not run after a transport error, a first loss of the session, a
  // demand to update, or once this component is gone. `ended` runs last, exactly once, in any case.
  //   GetService(protocol::users::kSetName, form, Bind(this, &Services::SetUserNameCB));
  void GetService(protocol::Endpoint endpoint, Form form = {}, Completion aCallback = {},
                  Action ended = {});

  // Ok or OkWithMessage, the statuses of a success, which Succeeded looks for in a reply.
  static bool IsCorrectStatus(int statusCode);
  static void ShowError(const std::string& message, Action callback = {});
  static void ParseAdsCapping(const Json& data);
  void ConfigureURLService() const;
  static std::string GetAccessToken();
  static std::string GetDeviceUID();
  static std::string GetVersion();
  static void ExitAppOnError();

  void GetNewSession();
  // An observer runs once, for the next such event whose identifier is its condition, if it has
  // one.
  void AddObserver(Events action, Action callback, std::optional<std::string> condition = {});
  void ProcessEvent(Events eventFired, const std::optional<std::string>& identifier = {});

  // Start-up.
  void getURL();
  void getData();
  // Hands a start-up or registration reply out to all the stores.
  void WaitForEntrada(const Json& response);
  // Closing it quits the game. Shown once, however many replies tell of the maintenance.
  static void ShowMaintenance();

  // The account.
  void registerNewUser(const std::string& nombreUsuario, const std::string& idioma,
                       const std::string& idFB = {}, const std::string& nombreFB = {},
                       const std::string& emailFB = {});
  void VincularFB(const std::string& fbID, const std::string& fbName, const std::string& fbEmail);
  void SetUserName(const std::string& name);
  void RecoverFacebookAccount(const std::string& fbID);
  void Logout();
  void ChangeLanguage(const std::string& newLanguage);
  void StoreDeviceToken(const std::string& name);

  // The home screen.
  void ClaimRewardedVideo(int amount, bool close);
  // Ends a chain of home videos that have all been claimed, and shows what they earned.
  void FinishRewardedVideos();
  void HomeInsterstitialWatched();
  void GetSeasonData();

protected:
  // Unlike no completion at all, this lets the reply's ad switches and update notice take effect.
  static void IgnoreReply(const Json& /*response*/) {}

  void OnDeactivate() final;

private:
  static void addLicense();
  static Form LicensedForm();
  static void AddCommonFields(Form& form);
  Routine WaitForRequest(DownloadRef download, Completion completion, int request);
  void ApplyEnvelope(const Download& download, const Completion& completion);
  void ReportBackendError(const std::string& message) const;
  void EndRequest(int request);

  void GetNewSessionCB(const Json& response);
  void GetURLCB(const Json& response);
  void RegisterNewUserCB(const Json& response);
  void VincularFBCB(const Json& response);
  void SetUserNameCB(const Json& response);
  void RecoverFacebookAccountCB(const Json& response);
  void LogoutCB(const Json& response);
  void ChangeLanguageCB(const std::string& language, const Json& response);
  void ClaimRewardedVideoCB(const Json& response);
  void GetSeasonDataCB(const Json& response);

  static inline Handle<Services> base_;
  std::map<Events, std::vector<ActionConditional>> observers_;
  std::map<int, Action> endings_;  // Of the requests in flight, by their number.
  int requestsSent_ = 0;
  Json lastClaimHeader_;  // Kept back until the chain of home videos ends.
};

}  // namespace kv
