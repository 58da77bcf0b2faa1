/*
 * On start, clears the object's children and, outside a replay, puts the user's stadium there. The
 * template is found by the division's number, as in "StadiumPrefabs/Game/Stadium_3".
 */
#include "match_view/stage/stadium_background_manager.h"

#include "core/transitions/scene_names.h"
#include "core/user/user.h"
#include "platform/base/log.h"

namespace kv {

void StadiumBackgroundManager::OnStart() {
  // A stadium that was loaded before this runs is removed too. LoadStadium itself clears nothing.
  GetObject().DestroyChildren();
  if (!IsReplayScene()) LoadStadium(User::userDivision);
}

void StadiumBackgroundManager::LoadStadium(int division) {
  const std::string path = "StadiumPrefabs/Game/Stadium_" + std::to_string(division);
  const Template recipe = LoadTemplate(path);
  // A division without a template is logged and leaves the place empty.
  if (!recipe) {
    LogWarning("No se ha podido cargar el estadio {}", path);
    return;
  }
  Object& stadium = Instantiate(recipe, GetObject());
  stadium.SetScale(1);
  stadium.SetLocalPosition(Vec3(0));
}

}  // namespace kv
