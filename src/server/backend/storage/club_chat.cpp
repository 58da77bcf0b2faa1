/*
 * Keeps the messages of the clubs' chats in club_messages and their replays in club_replays.
 * Withdrawing a message only marks its row with a deletion number, so that Recent can still send
 * the deletion to the games. Rows go for good when Add trims the club's history. The methods that
 * give messages read them through ReadMessages, and Withdraw finds its message with FindOpen.
 */
#include "server/backend/storage/club_chat.h"

#include <fmt/core.h>

#include "server/backend/storage/database.h"

namespace kv::server {
namespace {

// Applied to live and deleted messages separately, so Recent gives at most 50 of each, plus the
// open requests to join.
constexpr int kMessagesSent = 50;
// More than are sent, as a game keeps showing the replays that it has had.
constexpr int kMessagesKept = 500;

// A deleted message's "deleted" counts the deletions in its club, so that the orders that are sent
// are those of the latest deletions, however old the messages were.
constexpr char kNextDeletion[] =
    "(SELECT max(o.deleted) + 1 FROM club_messages o WHERE o.club_id = club_messages.club_id)";

// The condition becomes part of the SQL text, so it must be a constant of the code, while the
// values are bound to its marks. The fields are tied in the order of the table's columns, which
// SELECT * relies on.
template <typename... Values>
std::vector<ClubMessage> ReadMessages(Database& database, const char* condition,
                                      const Values&... values) {
  const std::string sql =
      fmt::format("SELECT * FROM club_messages WHERE {} ORDER BY id", condition);
  std::vector<ClubMessage> messages;
  ClubMessage row;
  database.ForEach(
      std::tie(row.id, row.clubId, row.kind, row.userId, row.time, row.text, row.cardId,
               row.received, row.wanted, row.deleted),
      [&] { messages.push_back(row); }, sql.c_str(), values...);
  return messages;
}

}  // namespace

ClubMessage ClubChat::Add(ClubMessage message) {
  message.id =
      database_.Insert("INSERT INTO club_messages VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                       message.clubId, message.kind, message.userId, message.time, message.text,
                       message.cardId, message.received, message.wanted);
  // The subquery finds the 501st newest message of the club, and that one and all older ones go.
  // With 500 or fewer it gives NULL, the comparison is not true and nothing is deleted. Open
  // requests to join stay at any age, though they count towards the 500.
  database_.Run(
      "DELETE FROM club_messages WHERE club_id = ?1 AND (kind <> ?2 OR deleted) AND id <="
      " (SELECT id FROM club_messages WHERE club_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?3)",
      message.clubId, MessageKind::JoinRequest, kMessagesKept);
  return message;
}

void ClubChat::SetReceived(const ClubMessage& request) {
  database_.Run("UPDATE club_messages SET received = ? WHERE id = ?", request.received, request.id);
}

// The three groups are alternatives in one condition, so a message that belongs to two of them
// still comes once, and all are sorted by id together.
std::vector<ClubMessage> ClubChat::Recent(int clubId) {
  return ReadMessages(database_,
                      "club_id = ?1 AND ((kind = ?2 AND NOT deleted)"
                      " OR id IN (SELECT id FROM club_messages WHERE club_id = ?1 AND NOT deleted"
                      "           ORDER BY id DESC LIMIT ?3)"
                      " OR id IN (SELECT id FROM club_messages WHERE club_id = ?1 AND deleted"
                      "           ORDER BY deleted DESC, id DESC LIMIT ?3))",
                      clubId, MessageKind::JoinRequest, kMessagesSent);
}

// Names are looked up at each call and not kept with the message, so old messages show an author's
// present name.
Author ClubChat::AuthorOf(const ClubMessage& message) {
  Author author;
  database_.ReadInto(std::tie(author.name, author.socialId),
                     "SELECT name, social_id FROM users WHERE id = ?", message.userId);
  return author;
}

std::optional<ClubMessage> ClubChat::FindOpen(int clubId, int userId, MessageKind kind) {
  const auto found = ReadMessages(
      database_, "club_id = ? AND user_id = ? AND kind = ? AND NOT deleted", clubId, userId, kind);
  return found.empty() ? std::nullopt : std::optional(found.front());
}

// The row gets the club's next deletion number: 5 if the highest so far is 4, or 1 at the first
// deletion, as Add stores 0. The message given back is merely marked true and does not carry that
// number.
std::optional<ClubMessage> ClubChat::Withdraw(int clubId, int userId, MessageKind kind) {
  auto message = FindOpen(clubId, userId, kind);
  if (!message) return std::nullopt;
  const std::string sql =
      fmt::format("UPDATE club_messages SET deleted = {} WHERE id = ?", kNextDeletion);
  database_.Run(sql.c_str(), message->id);
  message->deleted = true;
  return message;
}

// The number is worked out for the club of each row: requests in two clubs whose highest numbers
// are 4 and 0 get 5 and 1.
void ClubChat::WithdrawJoinRequests(int userId) {
  const std::string sql = fmt::format(
      "UPDATE club_messages SET deleted = {} WHERE user_id = ? AND kind = ? AND NOT deleted",
      kNextDeletion);
  database_.Run(sql.c_str(), userId, MessageKind::JoinRequest);
}

// An invitation sent exactly at `sentBefore` stays open.
void ClubChat::ExpireInvitations(int clubId, Time sentBefore) {
  const std::string sql = fmt::format(
      "UPDATE club_messages SET deleted = {}"
      " WHERE club_id = ? AND kind = ? AND time < ? AND NOT deleted",
      kNextDeletion);
  database_.Run(sql.c_str(), clubId, MessageKind::MatchRequest, sentBefore);
}

std::optional<Time> ClubChat::OldestInvitation(int clubId) {
  return database_.Value<Time>(
      "SELECT time FROM club_messages WHERE club_id = ? AND kind = ? AND NOT deleted"
      " ORDER BY time LIMIT 1",
      clubId, MessageKind::MatchRequest);
}

// The views start at 0, whatever the heading says.
void ClubChat::AttachReplay(int messageId, const ReplayHeading& heading, const std::string& log) {
  database_.Run("INSERT INTO club_replays VALUES (?, ?, 0, ?, ?, ?, ?, ?)", messageId,
                heading.division, heading.localName, heading.visitorName, heading.localClub,
                heading.visitorClub, log);
}

ReplayHeading ClubChat::HeadingOf(int replayId) {
  ReplayHeading heading;
  database_.ReadInto(std::tie(heading.division, heading.views, heading.localName,
                              heading.visitorName, heading.localClub, heading.visitorClub),
                     "SELECT division, views, local_name, visitor_name, local_club, visitor_club"
                     " FROM club_replays WHERE message_id = ?",
                     replayId);
  return heading;
}

// The join with the message ties the replay to its club. The view is counted only once the log is
// found, so a request from another club changes nothing.
std::optional<std::string> ClubChat::ViewReplay(int clubId, int replayId) {
  auto log = database_.Value<std::string>(
      "SELECT log FROM club_replays JOIN club_messages ON id = message_id"
      " WHERE id = ? AND club_id = ?",
      replayId, clubId);
  if (log)
    database_.Run("UPDATE club_replays SET views = views + 1 WHERE message_id = ?", replayId);
  return log;
}

}  // namespace kv::server
