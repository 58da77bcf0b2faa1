// The fixed waits of a match, in seconds, and its number of turns. The game waits them out, and the
// server works out from them how soon a match can end.
#pragma once

namespace kv::protocol {

// The match starts, and after this the versus screen shows for its time before the mulligan.
inline constexpr float kBeforeVersusSeconds = 1;
inline constexpr float kVersusSeconds = 4.5f;

// A kept hand is exchanged in the mulligan for this long.
inline constexpr float kExchangeSeconds = 4;

// Half time shows its overlay, then waits a little more before the second mulligan.
inline constexpr float kHalfTimeSeconds = 3;
inline constexpr float kAfterHalfTimeSeconds = 0.5f;

// The computer waits at least this long before its plays, and again after them.
inline constexpr float kShortestComputerPauseSeconds = 1.5f;

// Each side's turns in each half, where the configuration sets no positive number.
inline constexpr int kDefaultMaxTurns = 7;

}  // namespace kv::protocol
