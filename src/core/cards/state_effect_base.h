// One effect of a skill.
#pragma once

#include "platform/base/color.h"

namespace kv {

class Keeper;
class PlayerToken;

// Tells the effect classes apart, for icons, descriptions and animations.
enum class EffectKind {
  Silence,
  DoubleStrike,
  Taunt,
  Haste,
  AttackBoost,
  DefenseBoost,
  Damage,
  Heal,
  Freeze,
  AttackOvertime,
  DefenseOvertime,
};

// How much the computer opponent likes a target. Ratings are sums and take other values as well.
enum class AIMagicOutcome {
  NoEffect = 0,
  DamageTarget = 2,
  Heal = 3,
  MultiHeal = 4,
  Kill = 5,
  MultiKill = 6,
};

// Unless it says otherwise, an effect acts on any token and on no goalkeeper.
class StateEffectBase {
public:
  static constexpr Color kDefaultColor{0, 0, 1, 1};

  virtual ~StateEffectBase() = default;

  virtual EffectKind Kind() const = 0;
  virtual void ApplyEffect(PlayerToken& target) const = 0;
  virtual void ApplyEffect(Keeper& /*target*/) const {}
  virtual bool CanTarget(const Keeper& /*target*/) const { return false; }
  virtual bool CanTarget(const PlayerToken& /*target*/) const { return true; }
  // The token may be absent.
  virtual AIMagicOutcome RateTarget(const PlayerToken* target) const = 0;
  virtual int GetAmount() const { return 0; }
  virtual Color GetColor() const { return kDefaultColor; }
};

}  // namespace kv
