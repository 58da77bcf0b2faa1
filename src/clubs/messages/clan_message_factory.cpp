/*
 * Turns one chat message into an object of its kind, chosen by the "type" field. A deletion order
 * instead makes ChatManager delete another message and yields null, which
 * ClanChatManager::AddMessage ignores, so a caller can pass on whatever it gets.
 */
#include "clubs/messages/clan_message_factory.h"

#include <array>

#include <fmt/core.h>

#include "clubs/screen/chat_manager.h"
#include "platform/data/json.h"
#include "platform/data/text.h"

namespace kv {
namespace {

enum class LetterCase { Exact, Any };

// The position plus 1 is the enumerator's value: "JoinMessage" is at index 3 and gives 4. A kind
// added to the enumeration needs its name at the same place here. An unknown name throws.
ChatMessageType ReadType(const Json& node, LetterCase letterCase) {
  // In the order of the enumeration, which starts at 1.
  constexpr std::array<std::string_view, 8> kNames{"Text",          "Request",      "JoinRequest",
                                                   "JoinMessage",   "LeaveMessage", "DeleteMessage",
                                                   "ReplayMessage", "MatchRequest"};
  const std::string text = node.Text();
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    const bool matches =
        letterCase == LetterCase::Exact ? text == kNames[i] : ToLower(text) == ToLower(kNames[i]);
    if (matches) return static_cast<ChatMessageType>(i + 1);
  }
  throw ParseError(fmt::format("\"{}\" is no kind of chat message", text));
}

// Both fields are read before anything is deleted, so a malformed order changes nothing. The kind
// must match in letter case: "text" throws here, though it is accepted as a message's own type.
// The id is that of the message to delete.
void CarryOutDeletion(const Json& order) {
  const ChatMessageType type = ReadType(order["type_to_delete"], LetterCase::Exact);
  const int id = order["id_message"].RequiredInt();
  ChatManager::DeleteEverywhere(type, id);
}

}  // namespace

ClanMessageRef ClanMessageFactory::BuildChatMessage(const Json& node) {
  // There is no default, so a compiler that checks switches can point out a kind without a case.
  switch (ReadType(node["type"], LetterCase::Any)) {
    case ChatMessageType::Text:
      return std::make_shared<ClanTextMessage>(node);
    case ChatMessageType::Request:
      return std::make_shared<ClanCardRequest>(node);
    case ChatMessageType::JoinRequest:
      return std::make_shared<ClanJoinRequest>(node);
    case ChatMessageType::JoinMessage:
      return std::make_shared<ClanJoinMessage>(node);
    case ChatMessageType::LeaveMessage:
      return std::make_shared<ClanLeaveMessage>(node);
    case ChatMessageType::ReplayMessage:
      return std::make_shared<ClanReplayMessage>(node);
    case ChatMessageType::MatchRequest:
      return std::make_shared<ClanMatchMessage>(node);
    case ChatMessageType::DeleteMessage:
      CarryOutDeletion(node);
      break;
  }
  return nullptr;
}

}  // namespace kv
