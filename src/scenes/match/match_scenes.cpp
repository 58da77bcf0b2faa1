/*
 * Registers the builders of the match and replay scenes under their names, and adds the network
 * components to an object that the caller provides.
 */
#include "scenes/match/match_scenes.h"

#include "match/online/network_manager.h"
#include "match/online/photon_manager.h"
#include "match/replay/replay_manager.h"
#include "scenes/match/match_layout.h"
#include "scenes/match/replay_scene.h"

namespace kv {

void RegisterMatchScenes() {
  // Default options, which describe a live match.
  Scenes::Register("Game", [](Object& scene) { AddMatchLayout(scene); });
  Scenes::Register(ReplayManager::kSceneName, BuildReplayScene);
}

void AddMatchSurvivors(Object& survivors) {
  survivors.Add<NetworkManager>();
  survivors.Add<PhotonManager>();
}

}  // namespace kv
