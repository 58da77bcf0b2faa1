// The messages of the club chat. The server writes them all; reading a malformed one throws
// ParseError.
#pragma once

#include <memory>
#include <string>

#include "protocol/replay_heading.h"

namespace kv {

class Json;

enum class ChatMessageType {
  Text = 1,
  Request = 2,
  JoinRequest = 3,
  JoinMessage = 4,
  LeaveMessage = 5,
  DeleteMessage = 6,  // An order to delete another message; it has no class.
  ReplayMessage = 7,
  MatchRequest = 8,
};

class ClanMessage {
public:
  virtual ~ClanMessage() = default;

  ChatMessageType Type() const { return type_; }
  virtual std::string ToString() const;

  int userID = 0;
  std::string userName;
  int time = 0;          // Unix seconds, by the server's clock.
  int messageId = 0;     // Unique across all kinds.
  std::string userFBID;  // "" or "0" when the author has none.

protected:
  ClanMessage(ChatMessageType type, const Json& node);

private:
  ChatMessageType type_;
};

using ClanMessageRef = std::shared_ptr<ClanMessage>;

class ClanTextMessage : public ClanMessage {
public:
  explicit ClanTextMessage(const Json& node);
  static std::string Encode(const std::string& id, const std::string& text);

  const std::string& GetMessage() const { return message; }
  std::string ToString() const override;

  std::string message;
};

// Sent again, under the same id, as donations arrive.
class ClanCardRequest : public ClanMessage {
public:
  explicit ClanCardRequest(const Json& node);
  static std::string Encode(const std::string& idMessage, int card, int amount);

  int GetCardId() const { return idCard; }
  std::string ToString() const override;

  int idCard = 0;
  int receivedAmount = 0;
  int maxAmount = 0;
  bool canDonate = false;
};

class ClanJoinRequest : public ClanMessage {
public:
  explicit ClanJoinRequest(const Json& node);
  // The applicant is always the user.
  static std::string Encode();

  int GetUserID() const { return idUser; }

  int idUser = 0;
};

// The two notices have a name and an id only.
class ClanJoinMessage : public ClanMessage {
public:
  explicit ClanJoinMessage(const Json& node) : ClanMessage(ChatMessageType::JoinMessage, node) {}
};

class ClanLeaveMessage : public ClanMessage {
public:
  explicit ClanLeaveMessage(const Json& node) : ClanMessage(ChatMessageType::LeaveMessage, node) {}
};

// Its heading is the record that the server keeps.
class ClanReplayMessage : public ClanMessage, public ReplayHeading {
public:
  explicit ClanReplayMessage(const Json& node);

  int idReplay = 0;
};

// An invitation to a friendly match.
class ClanMatchMessage : public ClanMessage {
public:
  explicit ClanMatchMessage(const Json& node) : ClanMessage(ChatMessageType::MatchRequest, node) {}

  int stars = 999;
};

}  // namespace kv
