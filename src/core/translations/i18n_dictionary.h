// The process-wide table of translated texts, by section and key. All of it comes from the backend.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

class Json;

class I18NDictionary {
public:
  // Replaces the whole table by an object of sections.
  static void InitServer(const Json& texts);
  // Whether any texts have arrived; before that, every text is its fallback.
  static bool HasTexts();
  // Back to the state before the first texts, as at the start of the program.
  static void Forget();

  // The text in display order, or `fallback`. Once texts have arrived, a missing key is logged and
  // reported.
  static std::string Get(std::string_view section, std::string_view key, std::string_view fallback);

  // The same without a fallback, and so without a report.
  static std::optional<std::string> Find(std::string_view section, std::string_view key);

  // Tells the backend of a text that needs translating, if it asked to be told.
  static void SendTextToBackend(std::string_view section, std::string_view key,
                                std::string_view fallback);
};

}  // namespace kv
