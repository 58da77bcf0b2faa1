/*
 * Registers the builders of the search screen and the hit number under the names they are loaded
 * by, then the stadiums.
 */
#include "scenes/match_view/match_view_scenes.h"

#include "platform/scene/scenes.h"
#include "scenes/match_view/effects/board_effects.h"
#include "scenes/match_view/screens/search_screen.h"
#include "scenes/match_view/stadiums.h"

namespace kv {

void RegisterMatchViewScenes() {
  Scenes::Register("LoadingScreen", BuildSearchScreen);
  Scenes::RegisterTemplate("FX/HitFXParent", BuildHitNumber);
  RegisterMatchStadiums();
}

}  // namespace kv
