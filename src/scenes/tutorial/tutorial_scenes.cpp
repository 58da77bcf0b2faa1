#include "scenes/tutorial/tutorial_scenes.h"

#include "scenes/core/home_shell.h"
#include "scenes/tutorial/pointer_hand.h"
#include "scenes/tutorial/tutorial_match.h"
#include "tutorial/lineup_tutorial_manager.h"

namespace kv {

void RegisterTutorialScenes() {
  RegisterTutorialMatch();
}

void AddTutorialToHome(const HomeShell& shell) {
  shell.tutorial.Add<LineupTutorialManager>();
  AddPointerHand(shell.tutorial);
}

}  // namespace kv
