/*
 * Stores the backend's texts in one shared map and looks them up by section and key. InitServer
 * fills it, Find reads it and puts the result in display order, and Get adds a fallback and a
 * report for missing texts. An absent map, unlike an empty one, means that nothing has arrived
 * yet.
 */
#include "core/translations/i18n_dictionary.h"

#include <map>

#include "core/services/utils_services.h"
#include "core/translations/translater.h"
#include "core/user/config.h"
#include "platform/base/log.h"
#include "platform/data/json.h"

namespace kv {
namespace {

using SectionAndKey = std::pair<std::string, std::string>;

// Absent until the first texts arrive.
std::optional<std::map<SectionAndKey, std::string>> dict;

}  // namespace

void I18NDictionary::InitServer(const Json& texts) {
  // Drops the previous table, so texts missing from the new reply do not linger. Even an empty
  // reply makes HasTexts true.
  dict.emplace();
  for (const Json& section : texts) {
    for (const Json& text : section) (*dict)[{section.Key(), text.Key()}] = text.Text();
  }
}

bool I18NDictionary::HasTexts() {
  return dict.has_value();
}

void I18NDictionary::Forget() {
  dict.reset();
}

std::string I18NDictionary::Get(std::string_view section, std::string_view key,
                                std::string_view fallback) {
  if (auto text = Find(section, key)) return std::move(*text);
  // Before the first texts every lookup fails, and reporting them all would say nothing about what
  // is missing.
  if (dict) SendTextToBackend(section, key, fallback);
  return std::string(fallback);
}

std::optional<std::string> I18NDictionary::Find(std::string_view section, std::string_view key) {
  if (!dict) return std::nullopt;
  const auto found = dict->find(SectionAndKey(section, key));
  // The map holds the text as received and the reversal is done at each lookup, so it follows the
  // language set at that moment.
  if (found != dict->end()) return Translater::Translate(found->second);
  LogError("The key [{}] does not exist in section [{}]", key, section);
  return std::nullopt;
}

void I18NDictionary::SendTextToBackend(std::string_view section, std::string_view key,
                                       std::string_view fallback) {
  if (!Config::sendNewTextsToBackend) return;
  UtilsServices::SetNewText(section, key, fallback);
}

}  // namespace kv
