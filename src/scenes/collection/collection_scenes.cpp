/*
 * Puts the collection into the home scene: the screen itself, two additions to the pop-up layer,
 * and the upgrade overlays among the celebrations.
 */
#include "scenes/collection/collection_scenes.h"

#include "scenes/collection/level_up_overlays.h"
#include "scenes/collection/lineup_screen.h"
#include "scenes/collection/progression_views.h"
#include "scenes/core/home_shell.h"

namespace kv {

void AddCollectionToHome(const HomeShell& shell) {
  AddLineupScreen(shell);
  AddEffectInfo(shell.popUps);
  AddLevelCarousel(shell.popUps);
  AddCardLevelUpOverlays(shell.celebrations);
}

}  // namespace kv
