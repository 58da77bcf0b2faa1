#include "scenes/match/match_scenes.h"

#include "platform/scene/object.h"
#include "match/online/photon_manager.h"

namespace kv {

void RegisterMatchScenes() {
}

void AddMatchSurvivors(Object& survivors) {
  survivors.Add<PhotonManager>();
}

}  // namespace kv
