// The user's name plate, which sends quick-chat messages.
#pragma once

#include "match_view/chat/chat.h"

namespace kv {

class NetworkManager;

class UserChat : public Chat {
public:
  static constexpr float r_emoji_posY = 71.1f;
  static constexpr float r_text_posY = 54.45f;
  static constexpr float antispam_timer = 4;

  // Drops a message that follows the last one too soon.
  void ShowReplyUser(int op);
  void SetUserName(const std::string& name);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

private:
  void SetUserPhoto();

  Handle<NetworkManager> netManager;
  float antiSpam = 0;
  bool logged = false;
};

}  // namespace kv
