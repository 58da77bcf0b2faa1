// Turns art files into self-contained pictures by splicing in the shared parts they refer to.
#pragma once

#include <array>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace kv::art {

struct Picture {
  std::string path;  // The resource path, such as "Icons/Coin".
  float width = 0;   // Sizes are logical pixels.
  float height = 0;
  std::array<float, 4> border = {};  // Nine-slice: left, top, right, bottom.
  std::string svg;                   // Needs no other file, and is sized in real pixels.
};

// Both operations throw std::runtime_error with one line that names the file at fault.
class Composer {
public:
  // Makes the ids of a parts file available to the art files added after it.
  void AddParts(const std::string& file, const std::string& text);
  // `file` is relative to the art folder. It gives one picture, or several if it is a sheet.
  void AddArt(const std::string& file, const std::string& text);

  const std::map<std::string, Picture>& pictures() const { return pictures_; }

private:
  // Maps every id to the outermost piece that holds it.
  using Pieces = std::map<std::string, pugi::xml_node>;

  static void Collect(pugi::xml_node root, const std::string& file, Pieces& pieces);
  void AddPicture(const std::string& path, pugi::xml_node source, const Pieces& local);
  void Splice(pugi::xml_node picture, const std::string& path, const Pieces& local) const;

  std::list<pugi::xml_document> partFiles_;
  Pieces parts_;
  std::map<std::string, Picture> pictures_;
};

// The line of index.txt that describes the picture to the engine.
std::string IndexLine(const Picture& picture);

}  // namespace kv::art
