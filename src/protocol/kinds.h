// The numbers by which the backend's requests and replies name a card's type and rarity, a match's
// result and where an opened box comes from. The game and the server read and write the same ones.
#pragma once

namespace kv {

enum class CardType { Player = 1, Magic = 2 };

// The game reads it from the server without a range check.
enum class CardRarity { Common = 1, Rare = 2, Epic = 3, Legendary = 4 };

// How a match ended for the user. The match log takes the number too.
enum class GameResult { Lose = -1, Draw = 0, Win = 1 };

// What "openBox" opens: the box in a slot, or one of those that never wait in a slot.
enum class BoxSource { Match = 1, Free = 2, Goal = 3, Video = 5 };

}  // namespace kv
