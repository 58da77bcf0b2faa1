// What the two halves of the Club controller share: the stores, and the sender's place in a club.
#pragma once

#include "server/backend/replies/clubs.h"
#include "server/backend/storage/club_chat.h"
#include "server/backend/storage/clubs.h"

namespace kv::server {

// The game checks no rights at all, so every action starts from the sender's own membership.
struct ClubDesk {
  explicit ClubDesk(Request& request)
      : user(request.User()),
        world(request.world),
        clubs(request.database),
        chat(request.database),
        write(request, user) {}

  // Refuses an outsider.
  Club OwnClub() {
    const auto club = clubs.OfUser(user.id);
    Require(club.has_value(), "the user is in no club");
    return *club;
  }
  Membership OwnMembership() {
    const auto membership = clubs.MembershipOf(user.id);
    Require(membership.has_value(), "the user is in no club");
    return *membership;
  }

  ClubMessage Post(const Club& club, int authorId, ClubMessage message) {
    message.clubId = club.id;
    message.userId = authorId;
    message.time = world.now;
    return chat.Add(std::move(message));
  }

  Account& user;
  const World& world;
  Clubs clubs;
  ClubChat chat;
  ClubWriter write;
};

inline Json ClubReply(Json body) {
  Json reply;
  reply["Club"] = std::move(body);
  return reply;
}

Actions ClubChatActions();

}  // namespace kv::server
