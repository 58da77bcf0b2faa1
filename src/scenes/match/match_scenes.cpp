#include "scenes/match/match_scenes.h"

#include "match/online/network_manager.h"
#include "match/online/photon_manager.h"
#include "scenes/match/match_layout.h"

namespace kv {

void RegisterMatchScenes() {
  Scenes::Register("Game", [](Object& scene) { AddMatchLayout(scene); });
}

void AddMatchSurvivors(Object& survivors) {
  survivors.Add<NetworkManager>();
  survivors.Add<PhotonManager>();
}

}  // namespace kv
