// The eleven effects that skills are made of.
#pragma once

#include "core/cards/state_effect_base.h"

namespace kv {

// Takes every boost and ability off a token.
class SilenceEffect final : public StateEffectBase {
public:
  using StateEffectBase::ApplyEffect;

  EffectKind Kind() const override { return EffectKind::Silence; }
  void ApplyEffect(PlayerToken& target) const override;
  AIMagicOutcome RateTarget(const PlayerToken* target) const override;
};

// Lets a token attack twice a turn.
class DoubleStrikeEffect final : public StateEffectBase {
public:
  using StateEffectBase::ApplyEffect;
  using StateEffectBase::CanTarget;

  EffectKind Kind() const override { return EffectKind::DoubleStrike; }
  void ApplyEffect(PlayerToken& target) const override;
  bool CanTarget(const PlayerToken& target) const override;
  AIMagicOutcome RateTarget(const PlayerToken* target) const override;
};

// Makes the other side attack this token first.
class TauntEffect final : public StateEffectBase {
public:
  using StateEffectBase::ApplyEffect;
  using StateEffectBase::CanTarget;

  EffectKind Kind() const override { return EffectKind::Taunt; }
  void ApplyEffect(PlayerToken& target) const override;
  bool CanTarget(const PlayerToken& target) const override;
  AIMagicOutcome RateTarget(const PlayerToken* target) const override;
};

// Lets a token attack in the turn it was played.
class HasteEffect final : public StateEffectBase {
public:
  using StateEffectBase::ApplyEffect;

  EffectKind Kind() const override { return EffectKind::Haste; }
  void ApplyEffect(PlayerToken& target) const override;
  AIMagicOutcome RateTarget(const PlayerToken* target) const override;
};

// Raises a token's attack.
class AttackBoostEffect final : public StateEffectBase {
public:
  using StateEffectBase::ApplyEffect;

  explicit AttackBoostEffect(int amount) : attack(amount) {}

  EffectKind Kind() const override { return EffectKind::AttackBoost; }
  void ApplyEffect(PlayerToken& target) const override;
  AIMagicOutcome RateTarget(const PlayerToken* target) const override;
  int GetAmount() const override { return attack; }

  const int attack;
};

// Raises the defence of a token or goalkeeper, and its maximum with it.
class DefenseBoostEffect final : public StateEffectBase {
public:
  using StateEffectBase::CanTarget;

  explicit DefenseBoostEffect(int amount) : defense(amount) {}

  EffectKind Kind() const override { return EffectKind::DefenseBoost; }
  void ApplyEffect(PlayerToken& target) const override;
  void ApplyEffect(Keeper& target) const override;
  bool CanTarget(const Keeper& /*target*/) const override { return true; }
  AIMagicOutcome RateTarget(const PlayerToken* target) const override;
  int GetAmount() const override { return defense; }

  const int defense;
};

// Hurts a token or goalkeeper.
class DamageEffect final : public StateEffectBase {
public:
  using StateEffectBase::CanTarget;

  explicit DamageEffect(int amount) : damage(amount) {}

  EffectKind Kind() const override { return EffectKind::Damage; }
  void ApplyEffect(PlayerToken& target) const override;
  void ApplyEffect(Keeper& target) const override;
  bool CanTarget(const Keeper& /*target*/) const override { return true; }
  AIMagicOutcome RateTarget(const PlayerToken* target) const override;
  int GetAmount() const override { return damage; }
  Color GetColor() const override { return {1, 0, 0, 1}; }

  const int damage;
};

// Restores a token or goalkeeper, up to its maximum.
class HealEffect final : public StateEffectBase {
public:
  explicit HealEffect(int amount) : healAmount(amount) {}

  EffectKind Kind() const override { return EffectKind::Heal; }
  void ApplyEffect(PlayerToken& target) const override;
  void ApplyEffect(Keeper& target) const override;
  bool CanTarget(const Keeper& target) const override;
  bool CanTarget(const PlayerToken& target) const override;
  AIMagicOutcome RateTarget(const PlayerToken* target) const override;
  int GetAmount() const override { return healAmount; }
  Color GetColor() const override { return {0, 1, 0, 1}; }

  const int healAmount;
};

// Keeps a token from attacking.
class FreezeEffect final : public StateEffectBase {
public:
  using StateEffectBase::ApplyEffect;

  EffectKind Kind() const override { return EffectKind::Freeze; }
  void ApplyEffect(PlayerToken& target) const override;
  AIMagicOutcome RateTarget(const PlayerToken* target) const override;
};

// Raises a token's attack after each turn of the other side.
class AttackOvertimeEffect final : public StateEffectBase {
public:
  using StateEffectBase::ApplyEffect;

  explicit AttackOvertimeEffect(int amount) : attack(amount) {}

  EffectKind Kind() const override { return EffectKind::AttackOvertime; }
  void ApplyEffect(PlayerToken& target) const override;
  AIMagicOutcome RateTarget(const PlayerToken* target) const override;
  int GetAmount() const override { return attack; }

  const int attack;
};

// Raises a token's defence after each turn of the other side.
class DefenseOvertimeEffect final : public StateEffectBase {
public:
  using StateEffectBase::ApplyEffect;

  explicit DefenseOvertimeEffect(int amount) : defense(amount) {}

  EffectKind Kind() const override { return EffectKind::DefenseOvertime; }
  void ApplyEffect(PlayerToken& target) const override;
  AIMagicOutcome RateTarget(const PlayerToken* target) const override;
  int GetAmount() const override { return defense; }

  const int defense;
};

}  // namespace kv
