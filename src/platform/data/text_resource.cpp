/*
 * Reads texts from the asset folder and can pick one element out of an XML text, reporting each
 * failure as a ParseError that names the resource.
 */
#include "platform/data/text_resource.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "platform/base/install_folder.h"
#include "platform/data/files.h"
#include "platform/data/text.h"

namespace kv {

std::optional<std::string> LoadTextResource(std::string_view path) {
  // The order matters: when both files exist, the .xml one wins.
  for (const char* extension : {".xml", ".txt"}) {
    if (auto text = ReadFile(AssetFolder() / "text" / (std::string(path) + extension))) return text;
  }
  return std::nullopt;
}

std::string ReadXmlResource(std::string_view path, const std::string& element) {
  const auto text = LoadTextResource(path);
  if (!text) throw ParseError(fmt::format("The resource {} is missing", path));
  pugi::xml_document document;
  if (const auto result = document.load_string(text->c_str()); !result) {
    throw ParseError(fmt::format("The resource {} is not XML: {}", path, result.description()));
  }
  const pugi::xml_node node = document.first_element_by_path(element.c_str());
  if (!node) throw ParseError(fmt::format("The resource {} has no {}", path, element));
  // An element that is there but holds no text gives an empty string, not an error.
  return Trim(node.text().get());
}

}  // namespace kv
