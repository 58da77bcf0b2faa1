#include "scenes/tutorial/tutorial_scenes.h"

#include "platform/scene/scenes.h"
#include "scenes/core/home_shell.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/pointer_hand.h"
#include "tutorial/lineup_tutorial_manager.h"

namespace kv {
namespace {

void BuildTutorial(Object& scene) {
  kit::AddBackdrop(kit::AddCanvas(scene, "Canvas"));
}

}  // namespace

void RegisterTutorialScenes() {
  Scenes::Register("Tutorial", BuildTutorial);
}

void AddTutorialToHome(const HomeShell& shell) {
  shell.tutorial.Add<LineupTutorialManager>();
  AddPointerHand(shell.tutorial);
}

}  // namespace kv
