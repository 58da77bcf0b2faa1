// Pictures from the network, fetched one at a time and kept for the rest of the process.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace kv {

struct GraphResult;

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

protected:
  void OnDeactivate() override { routineInProgress_ = false; }

private:
  void OnProfileAnswer(const std::string& fb_id, const Callback& callback,
                       const GraphResult& answer);
  Routine Fetch(std::string url, Callback callback, std::string fb_id);

  bool routineInProgress_ = false;
};

}  // namespace kv
