/*
 * Shows the user's own name, level and picture, and sends the quick messages they pick. A message
 * goes to the network manager that OnStart looked up and then onto the user's own plate; without a
 * manager it is only shown.
 */
#include "match_view/chat/user_chat.h"

#include "core/analytics/analytic_game_event_manager.h"
#include "core/events/event_manager.h"
#include "core/events/game_event_manager.h"
#include "core/user/user.h"
#include "match/online/network_manager.h"
#include "match_view/profile_pictures.h"
#include "platform/base/time.h"
#include "platform/data/text.h"
#include "platform/ui/label.h"

namespace kv {

void UserChat::OnCreate() {
  if (!User::name.empty()) SetUserName(ToShownUpper(User::name));
  ShowLevel(User::userLevel);
  SetUserPhoto();
}

void UserChat::OnEnable() {
  Listen(EventManager::UserPhotoLoaded, &UserChat::SetUserPhoto);
  Listen(GameEventManager::VersusAnimStarted, &UserChat::SetUserPhoto);
  Listen(GameEventManager::GameEnd, &UserChat::MoveToEndScreen);
}

void UserChat::OnStart() {
  netManager = Find<NetworkManager>();
  SetUserPhoto();
}

void UserChat::SetUserName(const std::string& name) {
  userName->text = name;
}

void UserChat::SetUserPhoto() {
  ShowUserPicture(*facebookPhoto);
}

void UserChat::ShowReplyUser(int op) {
  if (Time::Now() <= t + antiSpam) return;
  // The exchange sets the flag as it reads it, so only the first message that passes the wait is
  // reported.
  if (!std::exchange(logged, true)) {
    AnalyticGameEventManager::FirstMessageMatchEvent(std::to_string(op));
  }
  if (netManager) netManager->SendChatMessage(op);
  ShowReply(op, r_emoji_posY, r_text_posY);
  // The wait is 0 until a message has gone through, and 4 from then on.
  antiSpam = antispam_timer;
}

}  // namespace kv
