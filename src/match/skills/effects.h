// The eleven effects that skills are made of.
#pragma once

#include "match/skills/state_effect_base.h"

namespace kv {

// Takes every boost and ability off a token.
class SilenceEffect final : public StateEffectBase {
public:
  EffectKind Kind() const override { return EffectKind::Silence; }
};

// Lets a token attack twice a turn.
class DoubleStrikeEffect final : public StateEffectBase {
public:
  EffectKind Kind() const override { return EffectKind::DoubleStrike; }
};

// Makes the other side attack this token first.
class TauntEffect final : public StateEffectBase {
public:
  EffectKind Kind() const override { return EffectKind::Taunt; }
};

// Lets a token attack in the turn it was played.
class HasteEffect final : public StateEffectBase {
public:
  EffectKind Kind() const override { return EffectKind::Haste; }
};

// Raises a token's attack.
class AttackBoostEffect final : public StateEffectBase {
public:
  explicit AttackBoostEffect(int amount) : attack(amount) {}

  EffectKind Kind() const override { return EffectKind::AttackBoost; }
  int GetAmount() const override { return attack; }

  const int attack;
};

// Raises the defence of a token or goalkeeper, and its maximum with it.
class DefenseBoostEffect final : public StateEffectBase {
public:
  explicit DefenseBoostEffect(int amount) : defense(amount) {}

  EffectKind Kind() const override { return EffectKind::DefenseBoost; }
  int GetAmount() const override { return defense; }

  const int defense;
};

// Hurts a token or goalkeeper.
class DamageEffect final : public StateEffectBase {
public:
  explicit DamageEffect(int amount) : damage(amount) {}

  EffectKind Kind() const override { return EffectKind::Damage; }
  int GetAmount() const override { return damage; }
  Color GetColor() const override { return {1, 0, 0, 1}; }

  const int damage;
};

// Restores a token or goalkeeper, up to its maximum.
class HealEffect final : public StateEffectBase {
public:
  explicit HealEffect(int amount) : healAmount(amount) {}

  EffectKind Kind() const override { return EffectKind::Heal; }
  int GetAmount() const override { return healAmount; }
  Color GetColor() const override { return {0, 1, 0, 1}; }

  const int healAmount;
};

// Keeps a token from attacking.
class FreezeEffect final : public StateEffectBase {
public:
  EffectKind Kind() const override { return EffectKind::Freeze; }
};

// Raises a token's attack after each turn of the other side.
class AttackOvertimeEffect final : public StateEffectBase {
public:
  explicit AttackOvertimeEffect(int amount) : attack(amount) {}

  EffectKind Kind() const override { return EffectKind::AttackOvertime; }
  int GetAmount() const override { return attack; }

  const int attack;
};

// Raises a token's defence after each turn of the other side.
class DefenseOvertimeEffect final : public StateEffectBase {
public:
  explicit DefenseOvertimeEffect(int amount) : defense(amount) {}

  EffectKind Kind() const override { return EffectKind::DefenseOvertime; }
  int GetAmount() const override { return defense; }

  const int defense;
};

}  // namespace kv
