// The "status" of a backend reply, and the one test of whether a reply is a success.
#pragma once

namespace kv {

class Json;

enum class StatusCode {
  InvalidPayment = -6001,
  Database = -100,
  SoftUpdateGame = -8,
  HardUpdateGame = -7,
  SessionLost = -5,
  Maintenance = -1,
  Ok = 0,
  ErrorWithCustomMessage = 1,
  ErrorOpenPack = 51,
  ErrorBuyPack = 52,
  OkWithMessage = 99,
  EmptyTournament = 501,
};

// False for a reply whose status is absent or not a number.
bool HasStatus(const Json& reply, StatusCode status);

// Ok or OkWithMessage. Completions also get replies that did not parse; those are failures.
bool Succeeded(const Json& reply);

}  // namespace kv
