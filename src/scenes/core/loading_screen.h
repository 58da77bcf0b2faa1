// What the player sees while the game starts.
#pragma once

namespace kv {

class Object;

void AddLoadingScreen(Object& scene);

}  // namespace kv
