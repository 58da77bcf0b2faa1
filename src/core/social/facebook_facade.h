// The game's one door to the social network: logging in and out, and profile pictures.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/social/facebook_friend_data.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Json;
struct GraphResult;

class FacebookFacade : public Component {
public:
  using AddressCallback = std::function<void(const std::string&)>;
  using LoadPictureCallback = std::function<void(const Sprite&)>;

  static inline Handle<FacebookFacade> instance;

  // Of whoever is logged in.
  static inline std::string userFBId;
  static inline std::string userFBName;
  static inline std::string userEmail;
  static inline Sprite userPicture;  // Empty after a refused login.
  static inline Sprite rivalPicture;
  static inline bool newAcc = false;  // The login under way is to create a game account.

  static inline std::vector<FacebookFriendData> facebookFriendDataList;
  Sprite defaultImage;

  void OnCreate() override;

  static void Init(const Action& onInitComplete);
  static void Activate();
  static bool IsInitialized();
  static bool IsLoggedIn();
  // Proves `userFBId` to the backend; empty when nobody is logged in.
  static std::string AccessToken();

  // The backend writes both "" and "0" for an account that is not linked.
  static bool IsSocialId(std::string_view id) { return !id.empty() && id != "0"; }
  // False for any social account but the one that the game account is linked to, if it is.
  static bool IsCorrectFacebookUser();

  // Then either hands over to the registration panel, or links the game account if it is not yet.
  void DoLogin(bool isRegistration);
  static void LogOut();
  // Also ends the backend session, which leads to the registration scene.
  static void LogoutAndGoHome();

  // Replaces `rivalPicture`; or, given a callback, only tells it the picture's address.
  void LoadRivalImage(const std::string& rivalId, const AddressCallback& callback = {});

  // The graph query for a profile picture's address.
  static std::string GetPictureURL(std::string_view facebookID, std::optional<int> width = {},
                                   std::optional<int> height = {}, std::string_view type = {});
  // The address in the answer to it; empty when there is none.
  static std::string DeserializePictureURLString(std::string_view reply);
  static std::string DeserializePictureURLObject(const Json& reply);

  static std::optional<FacebookFriendData> GetFriendData(std::string_view id);
  static void SetFriendStatus(std::string_view id, int status);
  static void SetFriendDivision(std::string_view id, int division);

private:
  void AuthCallback();
  void UseCurrentAccount();
  void LoginCallbackName(const GraphResult& result);

  static void QueryPictureAddress(const std::string& facebookID, const AddressCallback& callback);
  void DownloadPicture(const LoadPictureCallback& callback, const std::string& address);
  static Routine LoadPictureEnumerator(std::string address, LoadPictureCallback callback);
  void SetUserPicture(const std::string& owner, const Sprite& image);
  void SetRivalPicture(const Sprite& image);
};

}  // namespace kv
