#include "server/backend/content/texts.h"

#include "server/backend/content/entry.h"

namespace kv::server {
namespace {

namespace fs = std::filesystem;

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
      const std::string& kept = texts.sections[section].try_emplace(key, text).first->second;
      entry.Check(kept == text, fmt::format("is \"{}\" in another file", kept));
    }
  }
}

void FillHoles(Texts& texts, const Texts& english) {
  for (const auto& [section, keys] : english.sections) {
    texts.sections[section].insert(keys.begin(), keys.end());
  }
}

}  // namespace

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
    Texts& texts = translations[std::string(language)];
    for (const fs::path& file : FilesOf(contentFolder, language)) {
      Merge(texts, Entry::Load(contentFolder, file));
    }
    if (language != kEnglish) FillHoles(texts, translations.find(kEnglish)->second);
  }
  return translations;
}

}  // namespace kv::server
