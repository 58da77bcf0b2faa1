// The numbers by which the backend's requests and replies name a card's type and rarity, a match's
// result and where an opened box comes from, and the few that stand for something in them. The game
// and the server read and write the same ones.
#pragma once

namespace kv {

enum class CardType { Player = 1, Magic = 2 };

// The game reads it from the server without a range check.
enum class CardRarity { Common = 1, Rare = 2, Epic = 3, Legendary = 4 };

// How a match ended for the user. The match log takes the number too.
enum class GameResult { Lose = -1, Draw = 0, Win = 1 };

// What "openBox" opens: the box in a slot, or one of those that never wait in a slot.
enum class BoxSource { Match = 1, Free = 2, Goal = 3, Video = 5 };

// The rival's id in a match against the computer, and in one whose rival is not known.
inline constexpr int kComputerRivalId = -1;

// The stars of a next division or rank where there is none. The server keeps balances below it.
inline constexpr int kNoStarTarget = 9'999'999;

// A goalkeeper's health shows in two digits.
inline constexpr int kMostKeeperHealth = 99;

}  // namespace kv
