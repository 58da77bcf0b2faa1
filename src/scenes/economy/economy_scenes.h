// What the game's scenes hold of boxes and the shop.
#pragma once

namespace kv {

class Object;
struct HomeShell;

void RegisterEconomyScenes();

// Adds the components that are made at start-up to an object that survives every scene.
void AddEconomySurvivors(Object& survivors);

void AddEconomyToHome(const HomeShell& shell);

}  // namespace kv
