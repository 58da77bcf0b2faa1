/*
 * Logs the player in to the social network and fetches profile pictures. DoLogin reaches
 * UseCurrentAccount directly or through AuthCallback; that checks the account against the linked
 * one, then asks for the profile and the picture separately, so either may arrive first. A picture
 * takes two steps, a query for its address and a download. The identity and pictures are static,
 * and answers that arrive late are checked against them or against the login.
 */
#include "core/social/facebook_facade.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/events/loading_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/services/services.h"
#include "core/translations/i18n_dictionary.h"
#include "core/user/user.h"
#include "platform/base/log.h"
#include "platform/data/text.h"
#include "platform/net/url.h"
#include "platform/outside/social_network.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

constexpr int kPictureSize = 128;
// The network answers with a tiny picture when it has none.
constexpr float kWidestBlankPicture = 8;

bool MayReadEmail() {
  const auto token = SocialNetwork::Get().CurrentToken();
  return token && std::ranges::count(token->permissions, "email") > 0;
}

Sprite CutProfilePicture(const Sprite& image) {
  return CropPicture(image, {{0, 0}, {kPictureSize, kPictureSize}});
}

// Escaping leaves dots as they are, and a whole segment of them would step out of the query's path.
bool IsPathStep(std::string_view id) {
  return id == "." || id == "..";
}

}  // namespace

void FacebookFacade::OnCreate() {
  instance = this;
  userPicture = rivalPicture = defaultImage;
  GetObject().KeepAcrossScenes();
}

void FacebookFacade::Init(const Action& onInitComplete) {
  SocialNetwork::Get().Initialise(onInitComplete);
}

void FacebookFacade::Activate() {
  if (IsInitialized()) SocialNetwork::Get().ActivateApp();
}

bool FacebookFacade::IsInitialized() {
  return SocialNetwork::Get().IsInitialised();
}

bool FacebookFacade::IsLoggedIn() {
  return IsInitialized() && SocialNetwork::Get().CurrentToken().has_value();
}

std::string FacebookFacade::AccessToken() {
  return IsLoggedIn() ? SocialNetwork::Get().CurrentToken()->secret : "";
}

// With User::idFB "42" only the social account "42" passes; with "" or "0" any account does. An
// empty userFBId fails in both cases.
bool FacebookFacade::IsCorrectFacebookUser() {
  return !userFBId.empty() && (!IsSocialId(User::idFB) || User::idFB == userFBId);
}

void FacebookFacade::DoLogin(bool isRegistration) {
  if (!IsInitialized()) return;
  // Set before either path goes on, because LoginCallbackName reads it when the profile arrives.
  newAcc = isRegistration;
  // A token alone is not enough: one without the email permission goes through the login again to
  // ask for it.
  if (MayReadEmail()) return UseCurrentAccount();
  SocialNetwork::Get().LogIn({"public_profile", "email", "user_friends"},
                             Bind(this, &FacebookFacade::AuthCallback));
}

void FacebookFacade::AuthCallback() {
  if (IsLoggedIn()) {
    UseCurrentAccount();
  } else {
    LogInfo("User cancelled login");
  }
}

void FacebookFacade::UseCurrentAccount() {
  // Both callers have made sure of a token, without which value() would throw. The id must be
  // stored before the check, which compares it with the linked one.
  userFBId = SocialNetwork::Get().CurrentToken().value().userId;
  if (!IsCorrectFacebookUser()) {
    UIOverlayManager::CreateErrorOverlay(
        I18NDictionary::Get("error", "social_account_mismatch",
                            "This social account does not match the one linked to your game"));
    return LogOut();
  }
  SocialNetwork::Get().Query("/me?fields=first_name,email",
                             Bind(this, &FacebookFacade::LoginCallbackName));
  // The id is bound now, so that SetUserPicture can tell on arrival whether the same account is
  // still logged in.
  const LoadPictureCallback keep = Bind(this, &FacebookFacade::SetUserPicture, userFBId);
  QueryPictureAddress(userFBId, Bind(this, &FacebookFacade::DownloadPicture, keep));
}

void FacebookFacade::LoginCallbackName(const GraphResult& result) {
  // The player may have logged out while the query was under way; the name and email must not be
  // filled in again then.
  if (!result.error.empty() || !IsLoggedIn()) return;
  const Json profile = Json::Parse(result.rawText);
  userFBName = profile["first_name"].Text();
  userEmail = profile["email"].Text();
  if (newAcc) {
    LoadingEventManager::FacebookLoginDidFinishEvent();
  } else if (!IsSocialId(User::idFB)) {
    Services::instance->VincularFB(userFBId, userFBName, userEmail);
  }
}

void FacebookFacade::LogOut() {
  userFBId.clear();
  userPicture = nullptr;
  if (IsInitialized()) SocialNetwork::Get().LogOut();
}

void FacebookFacade::LogoutAndGoHome() {
  LogOut();
  userFBName.clear();
  userEmail.clear();
  // LogOut leaves the picture empty, so the default has to be set after it.
  if (instance) userPicture = instance->defaultImage;
  Services::instance->Logout();
}

// Given a callback, this neither downloads the picture nor touches `rivalPicture`. A refused id
// returns without calling it.
void FacebookFacade::LoadRivalImage(const std::string& rivalId, const AddressCallback& callback) {
  if (!IsInitialized() || rivalId.empty() || IsPathStep(rivalId)) return;
  if (callback) return QueryPictureAddress(rivalId, callback);
  const LoadPictureCallback keep = Bind(this, &FacebookFacade::SetRivalPicture);
  QueryPictureAddress(rivalId, Bind(this, &FacebookFacade::DownloadPicture, keep));
}

std::string FacebookFacade::GetPictureURL(std::string_view facebookID, std::optional<int> width,
                                          std::optional<int> height, std::string_view type) {
  // The id may come from another player's device.
  std::string query = fmt::format("/{}/picture?g", PercentEncode(facebookID));
  // The bare "g" above lets each parameter start with "&". Id "42" at 128 by 128 gives
  // "/42/picture?g&width=128&height=128&redirect=false", whose last part asks for a description
  // holding the address instead of the image.
  if (width) query += fmt::format("&width={}", *width);
  if (height) query += fmt::format("&height={}", *height);
  if (!type.empty()) query += fmt::format("&type={}", type);
  return query + "&redirect=false";
}

std::string FacebookFacade::DeserializePictureURLString(std::string_view reply) {
  return DeserializePictureURLObject(Json::Parse(reply));
}

std::string FacebookFacade::DeserializePictureURLObject(const Json& reply) {
  if (!reply["data"].IsObject()) LogWarning("Error loading pic");
  return reply["data"]["url"].Text();
}

void FacebookFacade::QueryPictureAddress(const std::string& facebookID,
                                         const AddressCallback& callback) {
  const std::string query = GetPictureURL(facebookID, kPictureSize, kPictureSize);
  // The callback is captured by copy because the answer may come after this method has returned.
  // It is not called when there is no address, so the current picture stays.
  SocialNetwork::Get().Query(query, [callback](const GraphResult& result) {
    if (result.rawText.empty()) return;
    const std::string address = DeserializePictureURLString(result.rawText);
    if (!address.empty()) callback(address);
  });
}

void FacebookFacade::DownloadPicture(const LoadPictureCallback& callback,
                                     const std::string& address) {
  if (IsWebUrl(address)) StartRoutine(LoadPictureEnumerator(address, callback));
}

// Both parameters are taken by value: the routine is suspended during the download, and references
// to the caller's objects could dangle by the time it resumes.
Routine FacebookFacade::LoadPictureEnumerator(std::string address, LoadPictureCallback callback) {
  const DownloadRef download = Http::Get(address);
  co_await WaitFor(download);
  if (!download->Error().empty()) co_return;
  if (const Sprite image = DecodePicture(download->Text())) {
    callback(image);
  } else {
    LogWarning("There is no picture at {}", address);
  }
}

// A width of 8 or less keeps the picture shown so far, while 9 is accepted. The image must not be
// empty, which LoadPictureEnumerator has tested.
void FacebookFacade::SetUserPicture(const std::string& owner, const Sprite& image) {
  // Its owner may have logged out while it was on its way.
  if (owner != userFBId || image->size.x <= kWidestBlankPicture) return;
  userPicture = CutProfilePicture(image);
  EventManager::UserPhotoLoadedEvent();
}

void FacebookFacade::SetRivalPicture(const Sprite& image) {
  rivalPicture = CutProfilePicture(image);
  EventManager::RivalPhotoLoadedEvent();
}

// Returns a copy of the first match, so changing it leaves the list as it was; SetFriendStatus and
// SetFriendDivision change the entries themselves.
std::optional<FacebookFriendData> FacebookFacade::GetFriendData(std::string_view id) {
  const auto found = std::ranges::find(facebookFriendDataList, id, &FacebookFriendData::id);
  return found == facebookFriendDataList.end() ? std::nullopt : std::optional(*found);
}

// Updates every entry with this id, where GetFriendData finds just the first. An unknown id
// changes nothing.
void FacebookFacade::SetFriendStatus(std::string_view id, int status) {
  for (FacebookFriendData& each : facebookFriendDataList) {
    if (each.id == id) each.status = status;
  }
}

void FacebookFacade::SetFriendDivision(std::string_view id, int division) {
  for (FacebookFriendData& each : facebookFriendDataList) {
    if (each.id == id) each.division = division;
  }
}

}  // namespace kv
