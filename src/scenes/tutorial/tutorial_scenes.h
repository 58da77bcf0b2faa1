// What the game's scenes hold of the tutorials.
#pragma once

namespace kv {

struct HomeShell;

void RegisterTutorialScenes();

void AddTutorialToHome(const HomeShell& shell);

}  // namespace kv
