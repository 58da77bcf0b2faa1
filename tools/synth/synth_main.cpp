// The build's sound maker: reads the shared instruments and one recipe, and writes a WAV file.
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "synth/recipe.h"
#include "synth/render.h"
#include "synth/wav.h"

int main(int argc, char** argv) try {
  if (argc != 4) throw std::runtime_error("usage: kickvale-synth INSTRUMENTS RECIPE OUTPUT");
  kv::synth::RecipeReader reader;
  for (const std::string file : {argv[1], argv[2]}) {
    std::ifstream text(file);
    if (!text) throw std::runtime_error(file + ": cannot be read");
    reader.Read(text, file);
  }
  kv::synth::WriteWav(kv::synth::Render(reader.Finish()), argv[3]);
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
