/*
 * Reads properties as text, and numbers by parsing that text, so both kinds of value take one
 * path.
 */
#include "platform/realtime/realtime_types.h"

#include <charconv>

namespace kv {

std::string PropertyText(const Properties& properties, std::string_view key) {
  const auto found = properties.find(key);
  if (found == properties.end()) return {};
  if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  return std::to_string(std::get<std::int32_t>(found->second));
}

std::optional<int> PropertyInt(const Properties& properties, std::string_view key) {
  const std::string text = PropertyText(properties, key);
  const char* last = text.data() + text.size();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // "80" gives 80, while "" (as for an absent key), "+5", "8x" and a number too large for an int
  // give nothing.
  if (error != std::errc{} || end != last) return std::nullopt;
  return number;
}

}  // namespace kv
