// The one list of the areas whose scenes and templates make up the game.
#pragma once

#include <string>

namespace kv {

inline constexpr char kFirstScene[] = "Loading";

// `backendAddress` is such as "http://127.0.0.1:7460".
void RegisterAllScenes(const std::string& backendAddress);

}  // namespace kv
