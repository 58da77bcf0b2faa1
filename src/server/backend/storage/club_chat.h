// The messages of the clubs' chats, and the replays that some of them carry.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/replay_heading.h"
#include "server/backend/rules/clubs.h"

namespace kv::server {

class Database;

struct Author {
  std::string name;
  std::string socialId;
};

class ClubChat {
public:
  explicit ClubChat(Database& database) : database_(database) {}

  // Gives the message with its id. The club's oldest messages make room.
  ClubMessage Add(ClubMessage message);
  void SetReceived(const ClubMessage& request);

  // Oldest first: the latest messages, the orders of the latest deletions, and every open request
  // to join.
  std::vector<ClubMessage> Recent(int clubId);
  Author AuthorOf(const ClubMessage& message);

  // For the kinds of which a user has at most one in a club.
  std::optional<ClubMessage> FindOpen(int clubId, int userId, MessageKind kind);
  // Gives the message that it deleted, if there was one.
  std::optional<ClubMessage> Withdraw(int clubId, int userId, MessageKind kind);
  // In every club.
  void WithdrawJoinRequests(int userId);
  void ExpireInvitations(int clubId, Time sentBefore);
  // When the club's earliest open invitation was sent.
  std::optional<Time> OldestInvitation(int clubId);

  void AttachReplay(int messageId, const ReplayHeading& heading, const std::string& log);
  ReplayHeading HeadingOf(int replayId);
  // Counts a view and gives the log; nothing for a replay that is not that club's.
  std::optional<std::string> ViewReplay(int clubId, int replayId);

private:
  Database& database_;
};

}  // namespace kv::server
