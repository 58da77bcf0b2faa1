/*
 * Registers the builders of the loading and home scenes, then lets the areas register their own.
 * Both builders only fix the order in which the areas add their parts: the loading scene gets the
 * objects that outlive it, and the home scene is assembled around one `HomeShell` that is passed
 * from area to area.
 */
#include "scenes/all_scenes.h"

#include "platform/scene/scenes.h"
#include "scenes/clubs/clubs_scenes.h"
#include "scenes/collection/collection_scenes.h"
#include "scenes/core/core_scenes.h"
#include "scenes/core/home_shell.h"
#include "scenes/core/loading_screen.h"
#include "scenes/economy/economy_scenes.h"
#include "scenes/home/home_scenes.h"
#include "scenes/integrations/integrations_scenes.h"
#include "scenes/match/match_scenes.h"
#include "scenes/match_view/match_view_scenes.h"
#include "scenes/tutorial/tutorial_scenes.h"

namespace kv {
namespace {

void BuildLoading(Object& scene, const std::string& backendAddress) {
  // The base Services makes its whole root survive, and with it everything added here.
  Object& survivors = scene.AddChild("Survivors");
  // The core goes on the root itself, while each other area gets a child of its own.
  AddCoreSurvivors(survivors, backendAddress);
  AddIntegrationsSurvivors(survivors.AddChild("Integrations"));
  AddMatchSurvivors(survivors.AddChild("Realtime"));
  AddEconomySurvivors(survivors.AddChild("Economy"));
  AddClubsSurvivors(survivors.AddChild("Clubs"));
  AddHomeSurvivors(survivors.AddChild("Ambience"));
  // Added to the scene and not to `survivors`, so it does not outlive the loading scene.
  AddLoadingScreen(scene);
}

// Within a layer, what is added later lies on top and has its hooks run later.
void BuildHome(Object& scene) {
  // Comes first, since every later step adds to the shell it returns.
  const HomeShell shell = AddHomeShell(scene);
  AddHomeScreen(shell);
  AddCollectionToHome(shell);
  AddEconomyToHome(shell);
  AddClubsToHome(shell);
  AddIntegrationsToHome(shell);
  // Runs once the areas above have added their parts; only the tutorial comes after it, and so
  // lies above them within a shared layer.
  FinishHomeScreen(shell);
  AddTutorialToHome(shell);
}

}  // namespace

void RegisterAllScenes(const std::string& backendAddress) {
  // The builder keeps its own copy of the address, so it can run after the caller's string is
  // gone.
  Scenes::Register(kFirstScene,
                   [backendAddress](Object& scene) { BuildLoading(scene, backendAddress); });
  Scenes::Register("Home", BuildHome);
  Scenes::RegisterFirstPictures("Home", HomeFirstPictures);
  RegisterCoreScenes();
  RegisterMatchScenes();
  RegisterMatchViewScenes();
  RegisterTutorialScenes();
  RegisterHomeScenes();
  RegisterEconomyScenes();
  RegisterIntegrationsScenes();
}

}  // namespace kv
