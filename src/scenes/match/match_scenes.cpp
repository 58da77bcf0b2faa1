#include "scenes/match/match_scenes.h"

#include "match/online/photon_manager.h"
#include "platform/scene/object.h"

namespace kv {

void RegisterMatchScenes() {}

void AddMatchSurvivors(Object& survivors) {
  survivors.Add<PhotonManager>();
}

}  // namespace kv
