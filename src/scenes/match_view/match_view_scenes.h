// What the game's scenes hold of the opponent search and the match's effects.
#pragma once

namespace kv {

void RegisterMatchViewScenes();

}  // namespace kv
