#include "server/backend/storage/meetings.h"

#include "server/backend/storage/database.h"

namespace kv::server {

void NoteMeeting(Database& database, int userId, int rivalId, Time now) {
  for (const auto& [user, rival] : {std::pair{userId, rivalId}, {rivalId, userId}}) {
    database.Run("INSERT OR REPLACE INTO meetings VALUES (?, ?, ?, 0)", user, rival, now);
  }
}

std::optional<Meeting> TakeMeeting(Database& database, int userId) {
  const std::optional<Meeting> meeting = LastMeeting(database, userId);
  const char* take = "UPDATE meetings SET vouched = 1 WHERE user_id = ? AND NOT vouched";
  return meeting && database.Run(take, userId) > 0 ? meeting : std::nullopt;
}

std::optional<Meeting> LastMeeting(Database& database, int userId) {
  Meeting meeting;
  const bool found =
      database.ReadInto(std::tie(meeting.rivalId, meeting.metAt),
                        "SELECT rival_id, met_at FROM meetings WHERE user_id = ?", userId);
  return found ? std::optional(meeting) : std::nullopt;
}

}  // namespace kv::server
