// Sounds one layer of one note: oscillator, filter and envelope.
#pragma once

#include "synth/recipe.h"
#include "synth/signal.h"

namespace kv::synth {

// Adds the note to `mix`, which grows to hold it.
void MixLayer(const Layer& layer, const Note& note, Chance& chance, Signal& mix);

}  // namespace kv::synth
