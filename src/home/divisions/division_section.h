// The home section in which the user leafs through the nine divisions.
#pragma once

#include "core/sections/menu_section.h"

namespace kv {

class DivisionSection : public MenuSection {
public:
  // Plays its way out, and returns to the home section.
  void GoHome();
};

}  // namespace kv
