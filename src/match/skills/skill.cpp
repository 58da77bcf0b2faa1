/*
 * Builds a skill from a card's JSON and offers the result to core. The constructor keeps the JSON,
 * takes the target rule from it and then looks up one key for each kind of effect. Core reaches
 * the finished object through function hooks that are filled in during static initialisation.
 */
#include "match/skills/skill.h"

#include "core/areas/area_links.h"
#include "match/skills/effects.h"
#include "platform/data/json.h"

namespace kv {

// The target is read from the member because the parameter has already been moved from. This needs
// `data` to stay declared before `target` in the class.
Skill::Skill(Json skills)
    : data(std::move(skills)), target(static_cast<TargetType>(data["target"].Int())) {
  BuildEffectList();
}

Color Skill::GetSkillColor() const {
  // The first effect in build order decides: with both sk_attack and sk_damage the skill shows the
  // default blue, not the damage red.
  return effectList.empty() ? StateEffectBase::kDefaultColor : effectList.front()->GetColor();
}

// Effects apply in this order, whatever the order of the keys.
void Skill::BuildEffectList() {
  AddEffect<SilenceEffect>("sk_silence");
  AddEffect<DoubleStrikeEffect>("sk_doublestrike");
  AddEffect<TauntEffect>("sk_taunt");
  AddEffect<HasteEffect>("sk_haste");
  AddEffect<AttackBoostEffect>("sk_attack");
  AddEffect<DefenseBoostEffect>("sk_defense");
  AddEffect<DamageEffect>("sk_damage");
  AddEffect<HealEffect>("sk_heal");
  AddEffect<FreezeEffect>("sk_freeze");
  AddEffect<AttackOvertimeEffect>("sk_attack_overtime");
  AddEffect<DefenseOvertimeEffect>("sk_defense_overtime");
}

template <typename Effect>
void Skill::AddEffect(std::string_view key) {
  const int amount = data[key].Int();
  // For effects without an amount the number is only a switch, so sk_taunt 1 and sk_taunt 5 build
  // the same effect.
  if (amount <= 0) return;
  if constexpr (std::is_constructible_v<Effect, int>) {
    effectList.push_back(std::make_shared<Effect>(amount));
  } else {
    effectList.push_back(std::make_shared<Effect>());
  }
}

namespace {

// Cards are read in core, which leaves their skills to the match.
[[maybe_unused]] const bool kSkillsLinked = [] {
  AreaLinks::readSkill = [](const Json& skills) { return std::make_shared<Skill>(skills); };
  AreaLinks::setSkillHolder = [](Skill& skill, const CardRef& holder) { skill.SetHolder(holder); };
  // Hands out a pointer into the skill, valid only while that skill lives.
  AreaLinks::skillEffects = [](const Skill& skill) { return &skill.effectList; };
  return true;
}();

}  // namespace

}  // namespace kv
