// The two overlays that celebrate a card's upgrade, with their listeners.
#pragma once

namespace kv {

class Object;

void AddCardLevelUpOverlays(Object& layer);

}  // namespace kv
