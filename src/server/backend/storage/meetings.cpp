/*
 * Keeps one row per user for the last meeting, so two users who meet get mirrored rows, which are
 * then taken and settled apart. NoteMeeting() writes both as unused, and TakeMeeting() hands a row
 * out once. ConcedeToUser() turns the rival's unused row into one that reports the rival's loss.
 */
#include "server/backend/storage/meetings.h"

#include "server/backend/storage/database.h"

namespace kv::server {
namespace {

// The states of a meeting's "vouched".
constexpr int kUnused = 0;
constexpr int kUsed = 1;
constexpr int kRivalWon = 2;

}  // namespace

// user_id is the primary key, so this replaces the user's earlier meeting, and the two rival
// times, left out here, fall back to their default of 0.
void NoteMeeting(Database& database, int userId, int rivalId, Time now) {
  for (const auto& [user, rival] : {std::pair{userId, rivalId}, {rivalId, userId}}) {
    database.Run(
        "INSERT OR REPLACE INTO meetings (user_id, rival_id, met_at, vouched) VALUES (?, ?, ?, ?)",
        user, rival, now, kUnused);
  }
}

void NoteRivalLeft(Database& database, int userId, int rivalId, Time now) {
  database.Run(
      "UPDATE meetings SET rival_left_at = ? WHERE user_id = ? AND rival_id = ? AND "
      "rival_left_at = 0",
      now, userId, rivalId);
}

void NoteRivalGaveUp(Database& database, int userId, int rivalId, Time now) {
  database.Run(
      "UPDATE meetings SET rival_gave_up_at = ? WHERE user_id = ? AND rival_id = ? AND "
      "rival_gave_up_at = 0",
      now, userId, rivalId);
}

std::optional<Meeting> TakeMeeting(Database& database, int userId) {
  Meeting meeting;
  int vouched = kUsed;
  const bool found = database.ReadInto(
      std::tie(meeting.rivalId, meeting.metAt, meeting.rivalLeftAt, meeting.rivalGaveUpAt, vouched),
      "SELECT rival_id, met_at, rival_left_at, rival_gave_up_at, vouched FROM "
      "meetings WHERE user_id = ?",
      userId);
  if (!found || vouched == kUsed) return std::nullopt;
  database.Run("UPDATE meetings SET vouched = ? WHERE user_id = ?", kUsed, userId);
  meeting.rivalWon = vouched == kRivalWon;
  return meeting;
}

// Matching met_at spares a newer meeting of the same two, and matching kUnused spares a row
// already taken. If 7 and 9 met at 1000 and 7 wins, 9's row goes from 0 to 2; TakeMeeting() for 9
// then gives rivalWon and leaves 1.
void ConcedeToUser(Database& database, int userId, const Meeting& meeting) {
  database.Run(
      "UPDATE meetings SET vouched = ? WHERE user_id = ? AND rival_id = ? AND met_at = ? AND "
      "vouched = ?",
      kRivalWon, meeting.rivalId, userId, meeting.metAt, kUnused);
}

std::optional<Meeting> LastMeeting(Database& database, int userId) {
  Meeting meeting;
  const bool found =
      database.ReadInto(std::tie(meeting.rivalId, meeting.metAt),
                        "SELECT rival_id, met_at FROM meetings WHERE user_id = ?", userId);
  return found ? std::optional(meeting) : std::nullopt;
}

}  // namespace kv::server
