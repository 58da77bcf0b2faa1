// Reads a chat message into the class of its kind.
#pragma once

#include <string>

#include "clubs/messages/clan_message.h"

namespace kv {

class ClanMessageFactory {
public:
  // A deletion order is carried out and gives no message. Throws ParseError at a malformed one.
  static ClanMessageRef BuildChatMessage(const Json& node);

  static std::string EncodeTextMessage(const std::string& id, const std::string& text) {
    return ClanTextMessage::Encode(id, text);
  }
  static std::string EncodeRequestMessage(const std::string& idMessage, int idCard, int amount) {
    return ClanCardRequest::Encode(idMessage, idCard, amount);
  }
  static std::string EncodeDonationMessage(int /*idUser*/, int /*idCard*/) {
    return ClanJoinRequest::Encode();
  }
};

}  // namespace kv
