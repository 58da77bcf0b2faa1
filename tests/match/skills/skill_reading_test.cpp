/*
 * Reads skills straight from JSON, with no match running, and checks the effects, target and
 * colour that come out. The order of the effects matters beyond the list itself, as the first one
 * decides the colour.
 */
#include <gmock/gmock.h>

#include "match/skills/skill.h"

namespace kv {
namespace {

using enum EffectKind;

std::vector<std::pair<EffectKind, int>> EffectsOf(const Skill& skill) {
  std::vector<std::pair<EffectKind, int>> effects;
  for (const auto& effect : skill.effectList) {
    effects.emplace_back(effect->Kind(), effect->GetAmount());
  }
  return effects;
}

TEST(SkillReading, EffectsComeInTheirFixedOrderWithTheirAmounts) {
  // The keys stand in exactly the reverse of the expected order, so a reader that kept the JSON's
  // order would fail. The "4" in quotes still counts as a number, and the effects that are merely
  // on or off report 0 whatever their value.
  const Skill skill(Json::Parse(R"({"sk_defense_overtime":6,"sk_attack_overtime":5,"sk_freeze":9,
      "sk_heal":"4","sk_damage":3,"sk_defense":2,"sk_attack":1,"sk_haste":9,"sk_taunt":9,
      "sk_doublestrike":9,"sk_silence":9,"target":7})"));

  const std::vector<std::pair<EffectKind, int>> expected = {
      {Silence, 0},     {DoubleStrike, 0},   {Taunt, 0},          {Haste, 0},
      {AttackBoost, 1}, {DefenseBoost, 2},   {Damage, 3},         {Heal, 4},
      {Freeze, 0},      {AttackOvertime, 5}, {DefenseOvertime, 6}};
  EXPECT_EQ(EffectsOf(skill), expected);
  EXPECT_EQ(skill.target, TargetType::AllEnemy);
}

TEST(SkillReading, OnlyPositiveIntegersAddEffects) {
  const Skill skill(Json::Parse(R"({"sk_damage":0,"sk_heal":-2,"sk_attack":1.5,"sk_taunt":true})"));

  EXPECT_THAT(skill.effectList, testing::IsEmpty());
  // Without a target the skill falls back to its own token.
  EXPECT_EQ(skill.target, TargetType::Self);
}

TEST(SkillReading, TheFirstEffectGivesTheColour) {
  const auto colorOf = [](const char* skills) {
    return Skill(Json::Parse(skills)).GetSkillColor();
  };

  // Damage comes before healing in the fixed order, so red wins although the heal is written
  // first.
  EXPECT_EQ(colorOf(R"({"sk_heal":1,"sk_damage":1})"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(colorOf(R"({"sk_heal":1})"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(colorOf(R"({"sk_damage":1,"sk_silence":1})"), (Color{0, 0, 1, 1}));
  // With no effects at all the colour is the same blue as for silence.
  EXPECT_EQ(colorOf(R"({"target":1})"), (Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace kv
