// Turns a recipe into finished samples.
#pragma once

#include "synth/recipe.h"
#include "synth/signal.h"

namespace kv::synth {

// Throws when the recipe's level cannot be reached with peaks under -1 dBFS.
Signal Render(const Recipe& recipe);

}  // namespace kv::synth
