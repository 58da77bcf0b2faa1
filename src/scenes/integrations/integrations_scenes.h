// What the game's scenes hold of ads, analytics, the social login and notifications.
#pragma once

namespace kv {

class Object;
struct HomeShell;

void RegisterIntegrationsScenes();

// Adds the components that are made at start-up to an object that survives every scene.
void AddIntegrationsSurvivors(Object& survivors);

void AddIntegrationsToHome(const HomeShell& shell);

}  // namespace kv
