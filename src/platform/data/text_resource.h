// The text files that ship with the game, in assets/text/.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The content of the .xml or .txt file at `path`, such as "Xml/license"; nothing when it is
// missing.
std::optional<std::string> LoadTextResource(std::string_view path);

// The text of an element, such as "license/gameVersion", of an XML resource. Throws ParseError
// when the resource is missing, is not XML or lacks the element.
std::string ReadXmlResource(std::string_view path, const std::string& element);

}  // namespace kv
