/*
 * Fills a row by turning an effect's kind into a dictionary key, which finds both texts, and by
 * fetching the effect's icon.
 */
#include "match_view/hud/skill_info_element.h"

#include "core/cards/state_effect_base.h"
#include "core/pictures/card_image_helper.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

namespace {

// These strings are keys of the "skills" dictionary, so a change here needs the same change there.
// A kind without a case yields an empty key.
std::string KeyOf(EffectKind kind) {
  switch (kind) {
    case EffectKind::Taunt:
      return "taunt";
    case EffectKind::AttackBoost:
      return "attack_boost";
    case EffectKind::Damage:
      return "damage";
    case EffectKind::DefenseBoost:
      return "defense_boost";
    case EffectKind::DoubleStrike:
      return "double_strike";
    case EffectKind::Haste:
      return "haste";
    case EffectKind::Heal:
      return "heal";
    case EffectKind::Silence:
      return "silence";
    case EffectKind::Freeze:
      return "freeze";
    case EffectKind::AttackOvertime:
      return "attack_overtime";
    case EffectKind::DefenseOvertime:
      return "defense_overtime";
  }
  return {};
}

}  // namespace

void SkillInfoElement::Init(const StateEffectBase* effect) {
  const std::string key = effect ? KeyOf(effect->Kind()) : "";
  title->text = I18NDictionary::Find("skills", key).value_or("");
  // Haste, for example, takes its title from "haste" and this text from "haste_desc". A missing
  // entry blanks the label, so no text of an earlier effect stays.
  description->text = I18NDictionary::Find("skills", key + "_desc").value_or("");
  if (icon) icon->sprite = effect ? CardImageHelper::GetEffectIcon(effect) : nullptr;
}

}  // namespace kv
