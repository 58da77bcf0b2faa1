// What the collection's screens share: the colours of the rarities, and the order of the pop-ups.
#pragma once

#include <vector>

#include "scenes/kit/theme.h"

namespace kv {

// Card pop-ups also open from the pop-ups of other areas, so they lie above those.
inline constexpr int kCardPopUpOrder = kit::order::kPopUp + 10;
inline constexpr int kAboveCardPopUpOrder = kit::order::kPopUp + 20;

// By rarity: four tints of a magic card's border, then four outlines of a level label.
inline std::vector<Color> RarityColors() {
  return {Color::Hex(0xFFFFFF), Color::Hex(0xE6FAFF), Color::Hex(0xE6FFF6), Color::Hex(0xFFF8DC),
          Color::Hex(0x1D2A4D), Color::Hex(0x07305C), Color::Hex(0x043D35), Color::Hex(0x522800)};
}

}  // namespace kv
