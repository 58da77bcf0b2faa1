// The figures on the pitch: tokens and goalkeepers.
#pragma once

#include "platform/scene/scenes.h"

namespace kv {

class Keeper;
class Player;

// One template serves both sides; a token takes its shirt and its outline colours from its owner.
Template TokenTemplate();

Keeper& AddKeeper(Object& parent, Player& owner);

}  // namespace kv
