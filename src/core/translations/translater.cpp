/*
 * Reverses each line's code points when the language is Arabic and returns other texts unchanged.
 */
#include "core/translations/translater.h"

#include "core/user/config.h"
#include "platform/data/text.h"

namespace kv {

std::string Translater::Translate(std::string_view text) {
  // The null marker stays as it is, since I18N compares the result with it.
  if (!ReadsRightToLeft() || text == kNullText) return std::string(text);
  std::string reversed;
  for (const std::string& line : Split(text, '\n')) {
    // Empty lines are dropped: "ab", a blank line and "cd" become "ba" and "dc".
    if (line.empty()) continue;
    if (!reversed.empty()) reversed += '\n';
    reversed += ReverseCodePoints(line);
  }
  return reversed;
}

bool Translater::ReadsRightToLeft() {
  return Config::language == "ar";
}

}  // namespace kv
