// How a match ended for the user. The backend and the match log take the number.
#pragma once

namespace kv {

enum class GameResult { Lose = -1, Draw = 0, Win = 1 };

}  // namespace kv
