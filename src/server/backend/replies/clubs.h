// A club and its chat, as one user may see them.
#pragma once

#include <map>
#include <optional>

#include "server/backend/replies/reply_cache.h"
#include "server/backend/request.h"
#include "server/backend/rules/clubs.h"
#include "server/backend/storage/club_chat.h"
#include "server/backend/storage/clubs.h"

namespace kv::server {

class ClubWriter {
public:
  ClubWriter(Request& request, const Account& viewer) : request_(request), viewer_(viewer) {}

  // The viewer's club with its recent messages; empty for a user who is in none.
  Json Node() const;
  // The same as text, with the waiting gift as "received_cards".
  void WriteNodeWithDonatedCards(JsonText& out) const;
  Json Info(const Club& club) const;
  Json SearchResults(const std::vector<Club>& clubs) const;
  Json Event() const;

  // A deleted message is written as the order to delete it.
  Json Message(const ClubMessage& message) const;
  Json RecentMessages(const Club& club) const;
  // The same as text, from what the cache keeps of the club's chat until it changes.
  void WriteRecentMessages(const Membership& club, JsonText& out) const;

  // One waiting gift, which is then forgotten. Only for the start-up reply and the chat's poll,
  // as "received_cards": elsewhere the game drops it.
  std::optional<Json> TakeDonatedCards() const;

private:
  // Authors by user id, so that a chat asks for each of them once.
  using Authors = std::map<int, Author>;
  Json Message(const ClubMessage& message, Authors& authors) const;
  // All that the node shows but its messages.
  Json Heading(const Club& club) const;
  const ClubChatText& ChatText(int clubId) const;
  static ChatLine LineOf(const ClubMessage& message, ClubChat& chat, Authors& authors);

  Request& request_;
  const Account& viewer_;
};

}  // namespace kv::server
