// How a card grows: the differences to its next level, and the carousel of all its levels.
#pragma once

#include "scenes/kit/place.h"

namespace kv {

class ProgressionElementsManager;

ProgressionElementsManager& AddNextLevelRows(Object& parent, const kit::Place& place);

// Explains an effect while one of those rows is held.
void AddEffectInfo(Object& layer);

void AddLevelCarousel(Object& layer);

}  // namespace kv
