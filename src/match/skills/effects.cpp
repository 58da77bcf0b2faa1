/*
 * Changes tokens and goalkeepers as the effects of skills demand, and rates tokens as targets.
 * ApplyEffect does the change without asking whether it is useful; CanTarget and RateTarget answer
 * that beforehand and change nothing. A token's data holds its present values and actualData the
 * base ones that a silence goes back to, so the boosts here write to data or to the token itself.
 */
#include "match/skills/effects.h"

#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

constexpr AIMagicOutcome Rating(int value) {
  return static_cast<AIMagicOutcome>(value);
}

// What most effects are worth on a token that they would change.
constexpr AIMagicOutcome RatingIf(bool isUseful, int value = 3) {
  return isUseful ? Rating(value) : AIMagicOutcome::NoEffect;
}

}  // namespace

// A frozen token stays frozen.
void SilenceEffect::ApplyEffect(PlayerToken& target) const {
  target.hasTaunt = target.hasDoubleStrike = target.hasHaste = false;
  // The maximum goes back first, because the next line limits the present defense by it. With a
  // base of 4, a token at 6 of 7 drops to 4 of 4, while one at 2 of 7 keeps its 2: silence takes a
  // boost away but heals nothing.
  target.maxDefense = target.actualData->defense;
  target.data->defense = std::min(target.data->defense, target.maxDefense);
  // Goes back to the base in both directions, so a lowered attack rises again.
  target.data->attack = target.actualData->attack;
  target.attackOverTimeAmount = target.defenseOverTimeAmount = 0;
  target.silencedEffect->SetActive(true);
  target.doubleStrikeEffect->SetActive(false);
  target.attackOvertimeEffect->SetActive(false);
  target.defenseOvertimeEffect->SetActive(false);
}

AIMagicOutcome SilenceEffect::RateTarget(const PlayerToken* target) const {
  if (!target) return AIMagicOutcome::NoEffect;
  // Counts what a silence would take away. Taunt alone rates 2; taunt together with an attack of 5
  // over a base of 3 makes two and rates 5, as any higher count does. With none there is no
  // effect.
  const std::array buffs{target->hasTaunt,
                         target->maxDefense > target->actualData->defense,
                         target->data->attack > target->actualData->attack,
                         target->hasDoubleStrike,
                         target->attackOverTimeAmount > 0,
                         target->defenseOverTimeAmount > 0};
  const auto count = std::ranges::count(buffs, true);
  return count > 1 ? Rating(5) : RatingIf(count == 1, 2);
}

void DoubleStrikeEffect::ApplyEffect(PlayerToken& target) const {
  target.hasDoubleStrike = true;
  target.doubleStrikeEffect->SetActive(true);
}

bool DoubleStrikeEffect::CanTarget(const PlayerToken& target) const {
  return !target.hasDoubleStrike;
}

AIMagicOutcome DoubleStrikeEffect::RateTarget(const PlayerToken* target) const {
  if (!target) return AIMagicOutcome::NoEffect;
  // A token that can attack now gains at once and rates 2 above its attack. An attack of 3 rates 5
  // here, but 3 below for a token that has to wait and has no double strike yet.
  if (target->CanAttack()) return Rating(target->data->attack + 2);
  return RatingIf(CanTarget(*target), target->data->attack);
}

void TauntEffect::ApplyEffect(PlayerToken& target) const {
  target.hasTaunt = true;
}

bool TauntEffect::CanTarget(const PlayerToken& target) const {
  return !target.hasTaunt;
}

AIMagicOutcome TauntEffect::RateTarget(const PlayerToken* target) const {
  // The null check must stay on the left, since CanTarget takes a reference.
  return RatingIf(target && CanTarget(*target));
}

void HasteEffect::ApplyEffect(PlayerToken& target) const {
  target.GainHaste();
}

AIMagicOutcome HasteEffect::RateTarget(const PlayerToken* target) const {
  return RatingIf(target && !target->hasHaste);
}

void AttackBoostEffect::ApplyEffect(PlayerToken& target) const {
  // Raises the present attack and not the base, which is why a silence can undo it.
  target.data->attack += attack;
}

AIMagicOutcome AttackBoostEffect::RateTarget(const PlayerToken* /*target*/) const {
  // The same for every target, even a null one.
  return Rating(2);
}

void DefenseBoostEffect::ApplyEffect(PlayerToken& target) const {
  // The maximum is raised before the heal to make room for it: a token at 4 of 4 that gets 2 needs
  // a maximum of 6 first. The keeper's version keeps the same order.
  target.maxDefense += defense;
  target.HealDamage(defense);
}

void DefenseBoostEffect::ApplyEffect(Keeper& target) const {
  target.maxHp += defense;
  target.HealDamage(defense);
}

AIMagicOutcome DefenseBoostEffect::RateTarget(const PlayerToken* /*target*/) const {
  return Rating(defense + 3);
}

void DamageEffect::ApplyEffect(PlayerToken& target) const {
  target.TakeDamage(damage);
}

void DamageEffect::ApplyEffect(Keeper& target) const {
  target.ReceiveDamage(damage);
}

AIMagicOutcome DamageEffect::RateTarget(const PlayerToken* target) const {
  // Damage equal to the defense already kills. Damage of 3 against a defense of 3 and an attack of
  // 4 rates 9, so dangerous tokens come first; against a defense of 5 it rates 5. A null target
  // counts as not killed and still gets the lower rating.
  const bool kills = target && damage >= target->data->defense;
  return Rating(kills ? target->data->attack + 5 : damage + 2);
}

void HealEffect::ApplyEffect(PlayerToken& target) const {
  target.HealDamage(healAmount);
}

void HealEffect::ApplyEffect(Keeper& target) const {
  target.HealDamage(healAmount);
}

bool HealEffect::CanTarget(const Keeper& target) const {
  // A target at full health has nothing to heal. Keepers are measured by hp, tokens by their
  // present defense.
  return target.hp < target.maxHp;
}

bool HealEffect::CanTarget(const PlayerToken& target) const {
  return target.data->defense < target.maxDefense;
}

AIMagicOutcome HealEffect::RateTarget(const PlayerToken* target) const {
  return RatingIf(target && CanTarget(*target));
}

void FreezeEffect::ApplyEffect(PlayerToken& target) const {
  target.isFrozen = true;
  target.frozenEffect->SetActive(true);
}

AIMagicOutcome FreezeEffect::RateTarget(const PlayerToken* target) const {
  // Freezing a frozen token again would change nothing, so it rates as no effect.
  return RatingIf(target && !target->isFrozen, 2);
}

void AttackOvertimeEffect::ApplyEffect(PlayerToken& target) const {
  // Replaces the running amount instead of adding to it: 3 over an earlier 2 leaves 3, not 5. No
  // comparison is made here, so a smaller amount replaces a larger one too.
  target.attackOverTimeAmount = attack;
  target.attackOvertimeEffect->SetActive(true);
}

AIMagicOutcome AttackOvertimeEffect::RateTarget(const PlayerToken* target) const {
  // Useful only where the new amount is the larger: an attack of 3 rates 3 on a token that has 2,
  // and no effect on one that already has 3.
  return RatingIf(target && target->attackOverTimeAmount < attack);
}

void DefenseOvertimeEffect::ApplyEffect(PlayerToken& target) const {
  // Also a replacement, not a sum. A silence sets the amount back to 0.
  target.defenseOverTimeAmount = defense;
  target.defenseOvertimeEffect->SetActive(true);
}

AIMagicOutcome DefenseOvertimeEffect::RateTarget(const PlayerToken* target) const {
  // An equal or larger amount already running means no effect.
  return RatingIf(target && target->defenseOverTimeAmount < defense);
}

}  // namespace kv
