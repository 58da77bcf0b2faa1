// What the game's scenes hold of clubs and their chat.
#pragma once

namespace kv {

class Object;
struct HomeShell;

// Adds the components that are made at start-up to an object that survives every scene.
void AddClubsSurvivors(Object& survivors);

void AddClubsToHome(const HomeShell& shell);

}  // namespace kv
