// One effect of a skill.
#pragma once

#include "platform/base/color.h"

namespace kv {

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

class StateEffectBase {
public:
  static constexpr Color kDefaultColor{0, 0, 1, 1};

  virtual ~StateEffectBase() = default;

  virtual EffectKind Kind() const = 0;
  virtual int GetAmount() const { return 0; }
  virtual Color GetColor() const { return kDefaultColor; }
};

}  // namespace kv
