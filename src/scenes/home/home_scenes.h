// What the game's scenes hold of the home section, the header and the divisions.
#pragma once

#include <vector>

#include "platform/render/picture.h"

namespace kv {

class Object;
struct HomeShell;

void RegisterHomeScenes();

// Adds the components that are made at start-up to an object that survives every scene.
void AddHomeSurvivors(Object& survivors);

void AddHomeScreen(const HomeShell& shell);
// The pictures that the home screen shows as soon as it opens, for the user as now, the largest
// first.
std::vector<Sprite> HomeFirstPictures();
// Adds what builds on the widgets of the other areas, once those are there.
void FinishHomeScreen(const HomeShell& shell);

}  // namespace kv
