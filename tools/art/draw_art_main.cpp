// draw_art ASSETS OUTPUT CACHE RSVG_CONVERT: lays out every picture and index.txt in OUTPUT.

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <sstream>
#include <thread>

#include "art/composer.h"
#include "art/rasteriser.h"

namespace kv::art {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

std::vector<fs::path> SvgFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  // Directory iteration has no set order. Sorting fixes the order of the files, and so which fault
  // is reported first.
  std::ranges::sort(files);
  return files;
}

std::vector<Picture> Compose(const fs::path& assets) {
  Composer composer;
  // Parts go in first, since AddArt looks up references at once.
  for (const auto& file : SvgFiles(assets / "art_parts")) composer.AddParts(file, Read(file));
  for (const auto& file : SvgFiles(assets / "art")) {
    composer.AddArt(file.lexically_relative(assets / "art"), Read(file));
  }
  std::vector<Picture> pictures;
  for (const auto& [path, picture] : composer.pictures()) pictures.push_back(picture);
  return pictures;
}

void WritePictures(const std::vector<Picture>& pictures, const Rasteriser& rasteriser,
                   const fs::path& output) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // Each `next++` hands out an index once, so no two workers take the same entry, and a slow
    // picture holds up only its own worker.
    for (auto i = next++; i < pictures.size(); i = next++) {
      rasteriser.Write(pictures[i], output / (pictures[i].path + ".png"));
    }
  };
  // The compiler is busy on the other cores.
  std::vector<std::future<void>> workers(1 + std::thread::hardware_concurrency() / 3);
  // The 1 keeps a worker even if hardware_concurrency() gives 0; with 8 there are 3. Without
  // launch::async the work could be put off until get() and run one by one.
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // Rethrows what a worker threw, which keeps WriteIndex from running after a failed draw.
  for (auto& worker : workers) worker.get();
}

void WriteIndex(const std::vector<Picture>& pictures, const fs::path& file) {
  std::ofstream index;
  // Makes a failed open or write throw, so that main returns 1 instead of leaving a short index
  // unnoticed.
  index.exceptions(std::ios::failbit | std::ios::badbit);
  index.open(file);
  for (const auto& picture : pictures) index << IndexLine(picture) << '\n';
  index.close();
}

void DrawAll(const fs::path& assets, const fs::path& output, const Rasteriser& rasteriser) {
  // A fault in an art file throws here, before anything goes to OUTPUT.
  const auto pictures = Compose(assets);
  fs::create_directories(output);
  WritePictures(pictures, rasteriser, output);
  // The build system watches the index, so it comes last.
  WriteIndex(pictures, output / "index.txt");
}

}  // namespace
}  // namespace kv::art

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: draw_art ASSETS OUTPUT CACHE RSVG_CONVERT\n";
    return 2;
  }
  try {
    // The constructor takes the program first, so the last two arguments swap places.
    kv::art::DrawAll(argv[1], argv[2], kv::art::Rasteriser(argv[4], argv[3]));
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
