// Where the pieces of a match stand in the world, and the order in which they are drawn.
#pragma once

#include "match/board/board_manager.h"

namespace kv::pitch {

// At the stage's depth the screen spans x ±92 and y ±52. A lunge stops 20 units short of its
// target, so the rows need more than that between them.
inline constexpr float kRivalKeeperY = 39;
inline constexpr float kRivalRowY = 14;
inline constexpr float kUserRowY = -14;
inline constexpr float kUserKeeperY = -38;
inline constexpr float kPlaceSpacing = 24;

// Figures use -4 to 4, and 6 to 14 while they are raised over the dark layer.
inline constexpr int kDarkLayerOrder = BoardManager::kDarkLayerOrder;
inline constexpr int kHandOrder = 30;
inline constexpr int kEnlargedCardOrder = 40;
inline constexpr int kMulliganOrder = 60;

}  // namespace kv::pitch
