/*
 * Splits the tutorials into a registered match scene and additions to the home screen, whose hints
 * share one pointer hand.
 */
#include "scenes/tutorial/tutorial_scenes.h"

#include "scenes/core/home_shell.h"
#include "scenes/tutorial/home_tutorials.h"
#include "scenes/tutorial/pointer_hand.h"
#include "scenes/tutorial/tutorial_match.h"

namespace kv {

void RegisterTutorialScenes() {
  RegisterTutorialMatch();
}

void AddTutorialToHome(const HomeShell& shell) {
  AddHomeTutorials(shell);
  AddPointerHand(shell.tutorial);
}

}  // namespace kv
