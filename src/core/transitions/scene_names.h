// The scenes that areas other than their own ask about, and whether one of them is the active one.
#pragma once

#include <string_view>

#include "platform/scene/scenes.h"

namespace kv {

inline constexpr char kReplayScene[] = "ReplayPlayer";
inline constexpr char kTutorialScene[] = "Tutorial";

inline bool IsActiveScene(std::string_view name) {
  return Scenes::ActiveName() == name;
}

// A shared match is being played back from its log.
inline bool IsReplayScene() {
  return IsActiveScene(kReplayScene);
}

}  // namespace kv
