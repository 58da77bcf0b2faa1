#include "match/skills/skill.h"

#include "match/skills/effects.h"

namespace kv {

Skill::Skill(Json skills)
    : data(std::move(skills)), target(static_cast<TargetType>(data["target"].Int())) {
  BuildEffectList();
}

Color Skill::GetSkillColor() const {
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
  if (amount <= 0) return;
  if constexpr (std::is_constructible_v<Effect, int>) {
    effectList.push_back(std::make_shared<Effect>(amount));
  } else {
    effectList.push_back(std::make_shared<Effect>());
  }
}

}  // namespace kv
