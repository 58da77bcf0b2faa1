// The translations of every language, each complete: what one lacks is taken from English.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace kv::server {

inline constexpr std::string_view kEnglish = "en";
inline constexpr std::array<std::string_view, 9> kLanguages{kEnglish, "fr", "pt", "es", "it",
                                                            "de",     "ar", "hr", "tr"};

// One language's texts.
struct Texts {
  std::map<std::string, std::map<std::string, std::string>> sections;

  // Null when there is no such text.
  const std::string* Find(const std::string& section, const std::string& key) const;

  // The key itself stands in for a text that is missing.
  std::string Get(const std::string& section, const std::string& key) const;
  std::string Get(const std::string& section, int id) const;
};

using Translations = std::map<std::string, Texts, std::less<>>;

// Merges the files of translations/<language>/.
Translations LoadTranslations(const std::filesystem::path& contentFolder);

}  // namespace kv::server
