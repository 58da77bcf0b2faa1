/*
 * Reads the club chat's messages from Json, and encodes the ones a user can author. Each reading
 * constructor passes its kind to ClanMessage, which reads the shared fields first, and then reads
 * its own. The Encode functions build on Authored, which adds the user, the time and the kind, and
 * return the dumped text.
 */
#include "clubs/messages/clan_message.h"

#include <fmt/core.h>

#include "core/user/user.h"
#include "platform/base/time.h"
#include "platform/data/json.h"
#include "platform/data/text.h"

namespace kv {
namespace {

// Letter case does not matter, so "True" is accepted. Anything else, such as "1" or an empty text,
// throws instead of passing for false.
bool RequiredBool(const Json& node) {
  const std::string text = ToLower(node.Text());
  if (text != "true" && text != "false") {
    throw ParseError(fmt::format("\"{}\" is neither true nor false", node.Text()));
  }
  return text == "true";
}

// Adds the user as the author. Every value is written as a text.
Json Authored(const Json& message, std::string_view type) {
  // `type` has to be a name that ReadType in the message factory knows, or the message could not
  // be read back.
  return message.With({"userID", std::to_string(User::id)})
      .With({"userName", User::name})
      .With({"time", std::to_string(Time::Utc())})
      .With({"type", type});
}

}  // namespace

ClanMessage::ClanMessage(ChatMessageType type, const Json& node)
    : userName(node["userName"].Text()), messageId(node["id_message"].RequiredInt()), type_(type) {
  // The notices carry no author id or time, so reading on would throw at the required numbers.
  // Both fields keep their 0.
  if (type == ChatMessageType::JoinMessage || type == ChatMessageType::LeaveMessage) return;
  userID = node["userID"].RequiredInt();
  time = node["time"].RequiredInt();
  userFBID = node["facebookID"].Text();
}

std::string ClanMessage::ToString() const {
  return fmt::format("User: {} # Name: {} # {}", userID, userName, time);
}

ClanTextMessage::ClanTextMessage(const Json& node)
    : ClanMessage(ChatMessageType::Text, node), message(node["message"].Text()) {}

std::string ClanTextMessage::Encode(const std::string& id, const std::string& text) {
  return Authored(Json::Object({{"id_message", id}}), "Text").With({"message", text}).Dump();
}

std::string ClanTextMessage::ToString() const {
  return fmt::format("{}\nMessage: {}", ClanMessage::ToString(), message);
}

ClanCardRequest::ClanCardRequest(const Json& node)
    : ClanMessage(ChatMessageType::Request, node),
      idCard(node["idCard"].RequiredInt()),
      receivedAmount(node["received"].RequiredInt()),
      maxAmount(node["max_amount"].RequiredInt()),
      canDonate(RequiredBool(node["can_donate"])) {}

std::string ClanCardRequest::Encode(const std::string& idMessage, int card, int amount) {
  return Authored(Json::Object({{"id_message", idMessage}}), "Request")
      .With({"idCard", std::to_string(card)})
      .With({"amount", std::to_string(amount)})
      .Dump();
}

std::string ClanCardRequest::ToString() const {
  return fmt::format("{}\nCard: {} # {} / {}", ClanMessage::ToString(), idCard, receivedAmount,
                     maxAmount);
}

// The base class is built first, so userID is already read when idUser copies it. The "id_user"
// that Encode writes is not consulted here.
ClanJoinRequest::ClanJoinRequest(const Json& node)
    : ClanMessage(ChatMessageType::JoinRequest, node), idUser(userID) {}

std::string ClanJoinRequest::Encode() {
  return Authored(Json::Object({}), "JoinRequest")
      .With({"id_user", std::to_string(User::id)})
      .Dump();
}

// "id" names the replay, while "id_message", read by the base, names the chat entry. The heading's
// fields are assigned in the body because a constructor's initialiser list cannot name members of
// a base class.
ClanReplayMessage::ClanReplayMessage(const Json& node)
    : ClanMessage(ChatMessageType::ReplayMessage, node), idReplay(node["id"].RequiredInt()) {
  division = node["division"].RequiredInt();
  views = node["views"].RequiredInt();
  localName = node["local_name"].Text();
  visitorName = node["visitor_name"].Text();
  localClub = node["local_club"].Text();
  visitorClub = node["visitor_club"].Text();
}

}  // namespace kv
