#include "scenes/match_view/match_view_scenes.h"

#include "core/transitions/loading_screen_singleton.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/scenes.h"
#include "scenes/kit/kit.h"

namespace kv {
namespace {

void BuildOpponentSearch(Object& scene) {
  Object& screen = scene.AddChild("LookingForOpponent");
  screen.Add<LoadingScreenSingleton>();
  screen.AddChild("LookingForOpponentCamera").Add<AudioListener>();
  kit::AddBackdrop(kit::AddCanvas(screen, "SearchCanvas", kit::order::kSearch));
}

}  // namespace

void RegisterMatchViewScenes() {
  Scenes::Register("LoadingScreen", BuildOpponentSearch);
}

}  // namespace kv
