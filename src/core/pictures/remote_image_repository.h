// Pictures from the network, fetched one at a time and kept for the rest of the process.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

class Json;

class RemoteImageRepository : public Component {
public:
  // Runs at once for a picture already held, and never for one that could not be fetched.
  using Callback = std::function<void(Sprite)>;

  static inline Handle<RemoteImageRepository> instance;
  // By web address, and profile pictures also by user id.
  static inline std::map<std::string, Sprite> sprites;

  void OnCreate() override { instance = this; }

  static void GetRemoteImage(const std::string& url, Callback callback);
  static void GetRemoteImageFromFacebookID(const std::string& fb_id, Callback callback);

  // The social network's graph path of a profile picture.
  static std::string GetPictureURL(const std::string& facebookID, std::optional<int> width = {},
                                   std::optional<int> height = {},
                                   const std::optional<std::string>& type = {});
  // The address in the answer to that query; empty when it has none.
  static std::string DeserializePictureURLString(const std::string& response);
  static std::string DeserializePictureURLObject(const Json& pictureObj);

protected:
  void OnDeactivate() override { routineInProgress_ = false; }

private:
  void OnProfileAnswer(const std::string& fb_id, const Callback& callback, const std::string& text);
  Routine Fetch(std::string url, Callback callback, std::string fb_id);

  bool routineInProgress_ = false;
};

}  // namespace kv
