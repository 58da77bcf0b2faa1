// Whom the relay last seated each user with, which vouches for a match that a rival ended early.
#pragma once

#include <optional>

#include "server/backend/rules/account.h"

namespace kv::server {

class Database;

struct Meeting {
  int rivalId = 0;
  Time metAt = 0;
  // When the relay saw the rival leave the room, or 0.
  Time rivalLeftAt = 0;
  // When the relay saw the rival give the match up, or 0.
  Time rivalGaveUpAt = 0;
  // The rival has won by this meeting, which vouches now only for the user's loss.
  bool rivalWon = false;
};

// Both users' last meetings become this one.
void NoteMeeting(Database& database, int userId, int rivalId, Time now);

// The rival of the user's last meeting has left the room; a later leave changes nothing.
void NoteRivalLeft(Database& database, int userId, int rivalId, Time now);

// The rival of the user's last meeting has given the match up; a later surrender changes nothing.
void NoteRivalGaveUp(Database& database, int userId, int rivalId, Time now);

// The user's last meeting, which only one result may use.
std::optional<Meeting> TakeMeeting(Database& database, int userId);

// Of two rivals, only one can have won: the other's meeting is left to vouch for a loss alone.
void ConcedeToUser(Database& database, int userId, const Meeting& meeting);

// The user's last meeting, used or not.
std::optional<Meeting> LastMeeting(Database& database, int userId);

}  // namespace kv::server
