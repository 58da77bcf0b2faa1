// Writes samples as a 16-bit stereo WAV file.
#pragma once

#include <filesystem>

#include "synth/signal.h"

namespace kv::synth {

void WriteWav(const Signal& signal, const std::filesystem::path& file);

}  // namespace kv::synth
