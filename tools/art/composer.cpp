/*
 * Splices shared SVG parts into art files, so that each picture stands alone as one SVG string.
 * AddParts parses a parts file and indexes its ids. AddArt passes a file, or each child svg of a
 * sheet, to AddPicture, which fills in attributes, measures, scales and splices. References are
 * resolved at that moment, so parts have to be added before the art that uses them.
 */
#include "art/composer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace kv::art {
namespace {

// Layout is 1280x720, and pictures must stay sharp at 1920x1080.
constexpr float kDefaultScale = 1.5f;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

pugi::xml_node Parse(pugi::xml_document& document, const std::string& file,
                     const std::string& text) {
  if (const auto result = document.load_string(text.c_str()); !result) {
    Fail(file, std::string(result.description()) + " at byte " + std::to_string(result.offset));
  }
  return document.document_element();
}

bool Is(pugi::xml_node node, std::string_view name) {
  return node.name() == name;
}

void AppendIds(pugi::xml_node node, std::vector<std::string>& ids) {
  if (const auto id = node.attribute("id")) ids.emplace_back(id.value());
  for (const auto child : node.children()) AppendIds(child, ids);
}

void AppendReferences(pugi::xml_node node, std::vector<std::string>& ids) {
  constexpr std::string_view kUrl = "url(#";
  for (const auto attribute : node.attributes()) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
      ids.emplace_back(value.substr(1));
    }
    // One value may hold several references. In "url(#a) url(#b)" `at` moves past the first
    // "url(#", the id runs up to the ")", and the next search starts from that id, so the loop
    // always advances.
    for (auto at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at)) {
      at += kUrl.size();
      ids.emplace_back(value.substr(at, value.find(')', at) - at));
    }
  }
  for (const auto child : node.children()) AppendReferences(child, ids);
}

void SetDefault(pugi::xml_node node, const char* name, const char* value) {
  if (!node.attribute(name)) node.append_attribute(name) = value;
}

// A picture takes the attributes it lacks from its sheet, and then from the house style.
void Inherit(pugi::xml_node picture, pugi::xml_node sheet) {
  for (const auto attribute : sheet.attributes()) {
    SetDefault(picture, attribute.name(), attribute.value());
  }
  SetDefault(picture, "xmlns", "http://www.w3.org/2000/svg");
  SetDefault(picture, "stroke-linejoin", "round");
  SetDefault(picture, "stroke-linecap", "round");
  SetDefault(picture, "font-family", "League Spartan");
  SetDefault(picture, "font-weight", "800");
}

Picture Measure(const std::string& path, pugi::xml_node root) {
  Picture picture{.path = path,
                  .width = root.attribute("width").as_float(),
                  .height = root.attribute("height").as_float()};
  if (picture.width <= 0 || picture.height <= 0) Fail(path, "needs a width and a height");
  std::istringstream border(root.attribute("data-border").as_string("0 0 0 0"));
  for (float& side : picture.border) {
    if (!(border >> side)) Fail(path, "data-border needs four numbers: left top right bottom");
  }
  return picture;
}

// Turns a 100 by 40 picture into 150 by 60 pixels at the default scale. The viewBox keeps the
// logical size, so the drawing is stretched to fit; one that the picture already has is left
// alone.
void ResizeToPixels(pugi::xml_node root, const Picture& picture) {
  const auto box = "0 0 " + std::to_string(picture.width) + " " + std::to_string(picture.height);
  SetDefault(root, "viewBox", box.c_str());
  const float scale = root.attribute("data-scale").as_float(kDefaultScale);
  root.attribute("width") = std::lround(picture.width * scale);
  root.attribute("height") = std::lround(picture.height * scale);
}

}  // namespace

void Composer::AddParts(const std::string& file, const std::string& text) {
  // The pieces in `parts_` are handles into the parsed document, which has to outlive them. A list
  // doesn't move its elements as it grows, so earlier handles stay valid.
  Collect(Parse(partFiles_.emplace_back(), file, text), file, parts_);
}

void Composer::AddArt(const std::string& file, const std::string& text) {
  pugi::xml_document document;
  const auto root = Parse(document, file, text);
  std::filesystem::path path(file);
  // Without data-sheet the whole file is one picture, named by its path without the extension:
  // Icons/Coin.svg becomes Icons/Coin.
  if (!root.attribute("data-sheet")) return AddPicture(path.replace_extension(), root, {});

  Pieces local;
  // Collected before any picture is added, so a picture may use a piece that stands further down
  // the sheet.
  Collect(root, file, local);
  for (const auto child : root.children("svg")) {
    const std::string name = child.attribute("id").value();
    if (name.empty()) Fail(file, "every picture of a sheet needs an id");
    AddPicture(path.parent_path() / name, child, local);
  }
}

void Composer::Collect(pugi::xml_node root, const std::string& file, Pieces& pieces) {
  for (const auto piece : root.children()) {
    // A defs is only a wrapper, so its children count as pieces themselves. An svg child offers no
    // ids, as on a sheet it is a picture.
    if (Is(piece, "defs")) Collect(piece, file, pieces);
    if (Is(piece, "defs") || Is(piece, "svg")) continue;
    std::vector<std::string> ids;
    AppendIds(piece, ids);
    for (const auto& id : ids) {
      if (!pieces.emplace(id, piece).second) Fail(file, "the id '" + id + "' is already taken");
    }
  }
}

void Composer::AddPicture(const std::string& path, pugi::xml_node source, const Pieces& local) {
  if (pictures_.contains(path)) Fail(path, "two pictures have this path");
  pugi::xml_document document;
  auto root = document.append_copy(source);
  root.remove_attribute("id");
  // The copy has lost its place in the sheet, so the sheet is reached through `source`. For a lone
  // picture that parent is the document itself, which has no attributes to give.
  Inherit(root, source.parent());
  Picture picture = Measure(path, root);
  ResizeToPixels(root, picture);
  Splice(root, path, local);

  std::ostringstream svg;
  document.save(svg, "", pugi::format_raw);
  picture.svg = svg.str();
  pictures_.emplace(path, std::move(picture));
}

void Composer::Splice(pugi::xml_node picture, const std::string& path, const Pieces& local) const {
  std::vector<std::string> present;
  std::vector<std::string> wanted;
  AppendIds(picture, present);
  AppendReferences(picture, wanted);
  auto defs = picture.append_child("defs");
  // `wanted` grows as the pieces bring references of their own.
  for (std::size_t next = 0; next < wanted.size(); ++next) {
    const std::string id = wanted[next];
    if (std::ranges::count(present, id) > 0) continue;
    // A sheet's own piece wins over a shared one with the same id.
    const Pieces& pieces = local.contains(id) ? local : parts_;
    if (!pieces.contains(id)) Fail(path, "refers to '#" + id + "', which nothing defines");
    const auto piece = defs.append_copy(pieces.at(id));
    // The copy may hold more ids than the one asked for. Noting them all keeps a piece from going
    // in twice, and pieces that refer to each other from looping forever.
    AppendIds(piece, present);
    AppendReferences(piece, wanted);
  }
}

std::string IndexLine(const Picture& picture) {
  std::ostringstream line;
  line << picture.path << ' ' << picture.width << ' ' << picture.height;
  for (const float side : picture.border) line << ' ' << side;
  return line.str();
}

}  // namespace kv::art
