#include "clubs/club_connection_manager.h"

#include "clubs/messages/clan_chat_manager.h"
#include "clubs/messages/clan_message_factory.h"
#include "home/home_event_manager.h"
#include "platform/data/preferences.h"
#include "platform/scene/scenes.h"

namespace kv {

void ClubConnectionManager::OnCreate() {
  instance = this;
  GetObject().KeepAcrossScenes();
}

Handle<ClubConnectionManager> ClubConnectionManager::GetInstance() {
  if (!instance) instance = Find<ClubConnectionManager>();
  return instance;
}

void ClubConnectionManager::Init(const Json& dataRawParam) {
  dataRaw = dataRawParam;
  if (!dataRawParam["id"].Text().empty()) {
    clanData = std::make_shared<ClanData>(dataRawParam);
    Preferences::SetInt(kPendingJoinKey, 0);
    HomeEventManager::ClubJoinedEvent();
  }
  OnGetMessages(dataRawParam["messages"]);
}

void ClubConnectionManager::OnGetMessages(const Json& messages) {
  for (const Json& message : messages) {
    ClanChatManager::AddMessage(ClanMessageFactory::BuildChatMessage(message));
  }
}

void ClubConnectionManager::ForgetClub() {
  clanData = nullptr;
  dataRaw = {};
  checkForJoin = false;
  ClanChatManager::DeleteAllMessages();
  Preferences::SetInt(kClubIdKey, 0);
  Preferences::SetInt(kPendingJoinKey, 0);
}

}  // namespace kv
