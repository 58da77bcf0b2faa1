/*
 * Derives a division's texts and template path from its number: 7 gives the key "stadium_7" and
 * the path "StadiumPrefabs/Stadium_7".
 */
#include "core/translations/division_texts.h"

#include "core/translations/i18n_dictionary.h"

namespace kv {

std::string DivisionCaption(int division) {
  return I18NDictionary::Get("info", "user_division", "Division") + " " + std::to_string(division);
}

std::string StadiumTitle(int division) {
  return I18NDictionary::Get("stadium", "stadium_" + std::to_string(division), "Stadium");
}

std::string StadiumTemplatePath(int division) {
  return "StadiumPrefabs/Stadium_" + std::to_string(division);
}

}  // namespace kv
