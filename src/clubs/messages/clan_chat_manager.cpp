/*
 * Keeps the chat's messages in one static list and announces each addition through
 * ChatEventManager. A message sent again under its id is removed and appended, so it moves to the
 * end.
 */
#include "clubs/messages/clan_chat_manager.h"

#include <algorithm>

#include "clubs/chat_event_manager.h"
#include "core/areas/area_links.h"

namespace kv {

void ClanChatManager::AddMessage(ClanMessageRef message) {
  if (!message) return;
  RemoveMessageIfExists(*message);
  // Stored before it is announced, so a listener that reads the list finds it there.
  messageList.push_back(message);
  SendMessageAddedEvent(message);
}

void ClanChatManager::SendMessageAddedEvent(const ClanMessageRef& message) {
  ChatEventManager::ClanMessageReceivedEvent(message);
}

void ClanChatManager::RemoveMessageIfExists(const ClanMessage& message) {
  // The id is copied because `message` may itself be an element that the erasure destroys.
  std::erase_if(messageList, [id = message.messageId](const ClanMessageRef& stored) {
    return stored->messageId == id;
  });
}

void ClanChatManager::RemoveMessageIfExists(int id, ChatMessageType type) {
  std::erase_if(messageList, [&](const ClanMessageRef& stored) {
    return stored->messageId == id && stored->Type() == type;
  });
}

// Join and leave notices keep the time 0, so they never raise this value.
int ClanChatManager::GetLatestMessageTimestamp() {
  int latest = 0;
  for (const ClanMessageRef& message : messageList) latest = std::max(latest, message->time);
  return latest;
}

int ClanChatManager::GetNumMessagesAboveTimestamp(int timestamp) {
  return static_cast<int>(std::ranges::count_if(
      messageList, [&](const ClanMessageRef& message) { return message->time > timestamp; }));
}

namespace {

[[maybe_unused]] const bool kMessageCountLinked = AreaLinks::Link(AreaLinks::clubMessageCount, [] {
  return static_cast<int>(ClanChatManager::messageList.size());
});

}  // namespace

}  // namespace kv
