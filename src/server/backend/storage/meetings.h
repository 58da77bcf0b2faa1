// Whom the relay last seated each user with, which vouches for a match that a rival ended early.
#pragma once

#include <optional>

#include "server/backend/rules/account.h"

namespace kv::server {

class Database;

struct Meeting {
  int rivalId = 0;
  Time metAt = 0;
};

// Both users' last meetings become this one.
void NoteMeeting(Database& database, int userId, int rivalId, Time now);

// The user's last meeting, which only one result may use.
std::optional<Meeting> TakeMeeting(Database& database, int userId);

// The user's last meeting, used or not.
std::optional<Meeting> LastMeeting(Database& database, int userId);

}  // namespace kv::server
