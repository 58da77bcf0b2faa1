/*
 * Loads the texts of all languages and makes each one complete. For every language,
 * LoadTranslations lists the files, merges them into one set of sections and then either checks
 * the result, for English, or fills its gaps from English. This depends on English being the first
 * language in the list. Texts answers lookups afterwards, with Find for callers that must notice a
 * missing text and Get for those that can show the key instead.
 */
#include "server/backend/content/texts.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "server/backend/content/entry.h"

namespace kv::server {
namespace {

namespace fs = std::filesystem;

struct TextKey {
  std::string_view section, key;
};

// The game has no texts of its own, and some of its messages have no fallback worth showing.
constexpr std::array kTextsTheGameNeeds{
    TextKey{"error", "facebook_linked_error"},
    TextKey{"error", "rival_lineup_broken"},
    TextKey{"error", "find_opponent"},
    TextKey{"info", "quit_game_title"},
    TextKey{"info", "quit_game_message"},
    TextKey{"club", "not_enough_division_title"},
    TextKey{"club", "not_enough_division_message"},
};

// The game writes a division's number straight after these.
constexpr std::array kTextsBeforeANumber{
    TextKey{"club", "not_enough_division_title"},
    TextKey{"club", "not_enough_division_message"},
};

bool IsTextBeforeANumber(std::string_view section, std::string_view key) {
  return std::ranges::any_of(kTextsBeforeANumber, [&](const TextKey& text) {
    return text.section == section && text.key == key;
  });
}

// Paths are relative to the content folder, as Entry::Load expects. The set sorts them, since a
// directory is listed in no fixed order, so files are merged in the same order each time. A
// missing folder gives no files: such a language ends up wholly English, while English itself then
// fails its check.
std::set<fs::path> FilesOf(const fs::path& contentFolder, std::string_view language) {
  const fs::path folder = fs::path("translations") / language;
  std::set<fs::path> files;
  if (!fs::is_directory(contentFolder / folder)) return files;
  for (const auto& file : fs::directory_iterator(contentFolder / folder)) {
    if (file.path().extension() == ".json") files.insert(folder / file.path().filename());
  }
  return files;
}

void Merge(Texts& texts, const Entry& file) {
  for (const auto& [section, keys] : file.Members()) {
    for (const auto& [key, entry] : keys.Members()) {
      const std::string text = entry.Text();
      // try_emplace leaves an earlier text in place and returns it. The same text in two files is
      // therefore accepted, while two different ones for a key are refused.
      const std::string& kept = texts.sections[section].try_emplace(key, text).first->second;
      entry.Check(kept == text, fmt::format("is \"{}\" in another file", kept));
      // This applies to every language, as a translation without the blank would run into the
      // number.
      entry.Check(!IsTextBeforeANumber(section, key) || text.ends_with(' '),
                  "must end with a blank, since a number follows it");
    }
  }
}

// Only English is checked, and before it is copied into the others, so they receive these texts as
// well.
void CheckTheGamesTexts(const Texts& english) {
  for (const TextKey& text : kTextsTheGameNeeds) {
    if (english.Find(std::string(text.section), std::string(text.key)) == nullptr) {
      throw ContentError(
          fmt::format("translations/{}: needs {}/{}", kEnglish, text.section, text.key));
    }
  }
}

// insert skips keys that exist, so a translated text wins over the English one. Sections that the
// language lacks altogether are created.
void FillHoles(Texts& texts, const Texts& english) {
  for (const auto& [section, keys] : english.sections) {
    texts.sections[section].insert(keys.begin(), keys.end());
  }
}

}  // namespace

// The pointer leads into the map itself, so it must not outlive these texts.
const std::string* Texts::Find(const std::string& section, const std::string& key) const {
  const auto keys = sections.find(section);
  if (keys == sections.end()) return nullptr;
  const auto text = keys->second.find(key);
  return text == keys->second.end() ? nullptr : &text->second;
}

std::string Texts::Get(const std::string& section, const std::string& key) const {
  const std::string* text = Find(section, key);
  return text ? *text : key;
}

std::string Texts::Get(const std::string& section, int id) const {
  return Get(section, std::to_string(id));
}

Translations LoadTranslations(const fs::path& contentFolder) {
  Translations translations;
  for (const std::string_view language : kLanguages) {
    // A std::map keeps its elements in place, so this reference stays valid while English is
    // looked up below.
    Texts& texts = translations[std::string(language)];
    for (const fs::path& file : FilesOf(contentFolder, language)) {
      Merge(texts, Entry::Load(contentFolder, file));
    }
    if (language == kEnglish) {
      CheckTheGamesTexts(texts);
    } else {
      FillHoles(texts, translations.find(kEnglish)->second);
    }
  }
  return translations;
}

}  // namespace kv::server
