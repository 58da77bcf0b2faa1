// What replies share from one request to the next, written as text once: the parts of the start-up
// that every player of a language sees, and each club's recent messages.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/backend/replies/boxes.h"
#include "server/backend/replies/cards.h"
#include "server/backend/replies/shop.h"
#include "server/backend/rules/clubs.h"

namespace kv::server {

// Follows from the content alone.
struct SharedStartUp {
  std::string config;
  std::string keepers;
  std::string purchases;
  std::string news;
  // Empty without an announcement.
  std::string announcement;
  CardTexts cards;
  SlotTexts boxSlots;
  ShopTexts shop;
  // Of the latest start-up reply in this language, to make room for the next.
  std::size_t replyBytes = 0;
};

// A message as text, all but whether the reader can give to a request.
struct ChatLine {
  ClubMessage message;
  // The whole text of a message, or of the order to delete it. A request's stops before whether
  // the reader can give to it.
  std::string text;
};

struct ClubChatText {
  // What the database's ChangesOf() the club gave when it was written.
  std::uint64_t changes = 0;
  // The earliest of the club's open invitations, which expire with time alone.
  std::optional<Time> oldestInvitation;
  std::vector<ChatLine> lines;
};

class ReplyCache {
public:
  // Whenever the content changes.
  void Clear();

  SharedStartUp& StartUp(std::string_view language, const std::function<SharedStartUp()>& write);
  // Null when there is none.
  const ClubChatText* Chat(int clubId, std::uint64_t changes) const;
  const ClubChatText& KeepChat(int clubId, ClubChatText chat);

private:
  std::map<std::string, SharedStartUp, std::less<>> startUps_;
  std::unordered_map<int, ClubChatText> chats_;
};

}  // namespace kv::server
