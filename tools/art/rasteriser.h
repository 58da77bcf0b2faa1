// Draws pictures with rsvg-convert, keeping each result under a hash of its SVG.
#pragma once

#include <filesystem>
#include <string>

#include "art/composer.h"

namespace kv::art {

class Rasteriser {
public:
  Rasteriser(std::string program, std::filesystem::path cache);

  // Writes the picture's PNG to `file`, drawing it only if the cache lacks it. Thread-safe.
  void Write(const Picture& picture, const std::filesystem::path& file) const;

private:
  void Draw(const Picture& picture, const std::filesystem::path& png) const;

  std::string program_;
  std::filesystem::path cache_;
};

}  // namespace kv::art
