// What a card does when it is played: an ordered list of effects under one target rule.
#pragma once

#include <memory>
#include <vector>

#include "core/cards/card_ref.h"
#include "match/skills/state_effect_base.h"
#include "platform/data/json.h"

namespace kv {

// Friendly and Enemy are as the side that plays the skill sees them. Read without a range check.
enum class TargetType {
  Self = 0,
  Friendly = 1,
  Enemy = 2,
  NoTarget = 3,
  FriendlyKeeper = 4,
  EnemyKeeper = 5,
  AllFriendly = 6,
  AllEnemy = 7,
};

class Skill {
public:
  // Reads a card's "skills" object. Never fails: what is not a positive integer adds no effect.
  explicit Skill(Json skills);

  void SetHolder(const CardRef& card) { skillHolder = card; }

  Color GetSkillColor() const;

  Json data;
  std::vector<std::shared_ptr<StateEffectBase>> effectList;
  TargetType target;
  std::weak_ptr<CardData> skillHolder;  // The card owns its skill.

private:
  void BuildEffectList();

  template <typename Effect>
  void AddEffect(std::string_view key);
};

}  // namespace kv
