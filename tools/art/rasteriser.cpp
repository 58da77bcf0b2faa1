/*
 * Turns a picture's SVG into a PNG by running an external program. Write looks for a cached PNG
 * named by the SVG's hash, calls Draw only if there is none, and then copies the cached file into
 * place.
 */
#include "art/rasteriser.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv::art {
namespace {

namespace fs = std::filesystem;

bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (auto& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  // posix_spawn doesn't search PATH, so the program needs a path. A status of 0 means a normal
  // exit with code 0; death by a signal counts as failure too.
  return posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Rasteriser::Rasteriser(std::string program, fs::path cache)
    : program_(std::move(program)), cache_(std::move(cache)) {
  fs::create_directories(cache_);
}

void Rasteriser::Write(const Picture& picture, const fs::path& file) const {
  const auto cached = cache_ / (std::to_string(std::hash<std::string>{}(picture.svg)) + ".png");
  if (!fs::exists(cached)) Draw(picture, cached);
  fs::create_directories(file.parent_path());
  fs::copy_file(cached, file, fs::copy_options::overwrite_existing);
}

void Rasteriser::Draw(const Picture& picture, const fs::path& png) const {
  // Other builds share the cache, so a picture gets its name only once it is whole.
  const auto draft = png.string() + "." + std::to_string(gettid());
  const auto svg = draft + ".svg";
  // The temporary stream closes at the end of this statement, so the SVG is written out before the
  // program reads it.
  std::ofstream(svg) << picture.svg;
  if (!Run({program_, svg, "--output", draft})) {
    throw std::runtime_error(picture.path + ": rsvg-convert could not draw " + svg);
  }
  fs::remove(svg);
  // Both names share a folder, so the rename happens in one step and replaces a copy that another
  // build made meanwhile.
  fs::rename(draft, png);
}

}  // namespace kv::art
