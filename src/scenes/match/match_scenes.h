// What the game's scenes hold of the match.
#pragma once

namespace kv {

class Object;

void RegisterMatchScenes();

// Adds the components that are made at start-up to an object that survives every scene.
void AddMatchSurvivors(Object& survivors);

}  // namespace kv
