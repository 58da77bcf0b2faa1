// The "status" of every backend reply, which the server writes and the game reads.
#pragma once

namespace kv {

enum class StatusCode {
  InvalidPayment = -6001,
  Database = -100,  // The action failed, or there is no such action.
  SoftUpdateGame = -8,
  HardUpdateGame = -7,
  SessionLost = -5,  // The ticket names no user.
  Maintenance = -1,
  Ok = 0,
  ErrorWithCustomMessage = 1,  // Refused, with a message for the user.
  ErrorOpenPack = 51,
  ErrorBuyPack = 52,
  OkWithMessage = 99,
  EmptyTournament = 501,
  NotAMember = 711,  // Of the club whose chat was asked for.
};

}  // namespace kv
