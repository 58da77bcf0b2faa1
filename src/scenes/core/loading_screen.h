// What the player sees while the game starts.
#pragma once

#include <vector>

#include "platform/render/picture.h"

namespace kv {

class Object;

void AddLoadingScreen(Object& scene);
// Its largest pictures, which can be read before there is a window.
std::vector<Sprite> LoadingScreenPictures();

}  // namespace kv
