// The process-wide store of the club chat: at most one message for each id, in order of arrival.
#pragma once

#include <vector>

#include "clubs/messages/clan_message.h"

namespace kv {

class ClanChatManager {
public:
  static inline std::vector<ClanMessageRef> messageList;

  // Replaces any message of that id, and announces it. No message does nothing.
  // By value: the argument may be the store's own element, which is removed on the way.
  static void AddMessage(ClanMessageRef message);
  static void SendMessageAddedEvent(const ClanMessageRef& message);

  static void RemoveMessageIfExists(const ClanMessage& message);
  static void RemoveMessageIfExists(int id, ChatMessageType type);
  static void DeleteAllMessages() { messageList.clear(); }

  // 0 when no message has a time.
  static int GetLatestMessageTimestamp();
  static int GetNumMessagesAboveTimestamp(int timestamp);
};

}  // namespace kv
