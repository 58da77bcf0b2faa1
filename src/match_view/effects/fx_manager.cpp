/*
 * Listens for game events and answers them by starting timed routines from the fx sequences. The
 * handlers choose an effect object, a position or a side, and the public Play methods start the
 * matching sequence. Effect objects are reused from one play to the next, except for hit numbers,
 * projectiles and the effects over time, which get new objects. Two things are tracked between
 * events: the running attack, which a new one replaces, and the number of deaths under way, which
 * picks the object for the next.
 */
#include "match_view/effects/fx_manager.h"

#include "core/cards/state_effect_base.h"
#include "core/events/game_event_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/sides/player.h"
#include "match_view/effects/fx_sequences.h"
#include "match_view/effects/throw_skill_particle.h"
#include "platform/base/log.h"

namespace kv {

namespace {

// Haste, heal and freeze play this much below the position they are given.
constexpr Vec3 kDrop{0, 2, 0};
constexpr float kDeathSeconds = 1;
constexpr float kAreaHealAdvance = 15;  // From the keeper towards the middle.
constexpr float kAreaHealSeconds = 2;
constexpr int kAreaHealShake = 3;

fx::Side SideOf(bool isRemote) {
  return isRemote ? fx::Side::Rival : fx::Side::User;
}

}  // namespace

void FXManager::OnEnable() {
  Listen(GameEventManager::TokenSpawned, &FXManager::OnTokenSpawned);
  Listen(GameEventManager::DamageToPlayer, &FXManager::OnDamagePlayer);
  Listen(GameEventManager::DamageToKeeper, &FXManager::OnDamageKeeper);
  Listen(GameEventManager::AttackPlayer, &FXManager::OnAttackPlayer);
  Listen(GameEventManager::AttackKeeper, &FXManager::OnAttackKeeper);
  Listen(GameEventManager::PlayerDeath, &FXManager::OnPlayerDeath);
  Listen(GameEventManager::KeeperReset, &FXManager::OnKeeperReset);
  Listen(GameEventManager::CardSkillTriggered, &FXManager::OnCardSkillTriggered);
  Listen(GameEventManager::SkillPlayed, &FXManager::OnSkillPlayed);
}

void FXManager::OnTokenSpawned(PlayerToken& /*token*/, Vec3 position) {
  PlayPlayerSpawnFX(position);
}

void FXManager::OnDamagePlayer(PlayerToken& token, int amount) {
  // An amount of 3 goes on to the hit number as -3.
  PlayHitFX(token.GetObject().Position(), -amount);
}

void FXManager::OnDamageKeeper(Keeper& keeper, int amount) {
  PlayHitFX(keeper.GetObject().Position(), -amount);
}

void FXManager::OnAttackPlayer(PlayerToken& /*attacker*/, PlayerToken& defender) {
  RestartAttack(defender.GetObject().Position());
}

void FXManager::OnAttackKeeper(PlayerToken& /*attacker*/, Keeper& keeper) {
  RestartAttack(keeper.GetObject().Position());
}

// Attacks share one effect object, so only one attack routine may run. Without the stop, the
// earlier routine would hide the effect in the middle of the new one. If the earlier one had
// closed the lights, the new run opens them again. Damage and DoubleStrike skills come through
// here too.
void FXManager::RestartAttack(Vec3 position) {
  attackPlayerRoutine.Stop();
  attackPlayerRoutine = StartRoutine(fx::PlayAttack(attackPlayerFX, position));
}

void FXManager::OnPlayerDeath(PlayerToken& token) {
  const std::array effects{deathPlayerFX, deathPlayer2FX, deathPlayer3FX, deathPlayer4FX};
  // The count is the index: 0 takes deathPlayerFX, 1 takes deathPlayer2FX, and so on. With four
  // deaths under way a further one shows nothing, which also keeps the index in range.
  if (isdeathCoroutineRunning >= std::ssize(effects)) return;
  StartRoutine(Death(effects.at(isdeathCoroutineRunning), token.GetObject().Position()));
}

Routine FXManager::Death(Handle<Object> effect, Vec3 position) {
  ++isdeathCoroutineRunning;
  // An effect plays from its beginning when it is shown, so one that is still showing has to be
  // hidden first.
  effect->SetActive(false);
  fx::Show(effect, position - Vec3(0, 0, kDeathLift));
  co_await Seconds(kDeathSeconds);
  effect->SetActive(false);
  --isdeathCoroutineRunning;
}

void FXManager::OnKeeperReset(Keeper& keeper) {
  // The owner decides the colour and the side, so a keeper without one gets no effect.
  if (!keeper.owner) return;
  const bool isRemote = keeper.owner->IsRemote();
  StartRoutine(fx::PlayKeeperReset(isRemote ? resetKeeperRedMagicFX : resetKeeperBlueMagicFX,
                                   keeper.GetObject().Position(), SideOf(isRemote)));
}

// The magic sequences started here raise MagicAnimFinishedEvent at their end. Damage and
// DoubleStrike, which use the attack effect, and Silence, which plays nothing, do not.
void FXManager::OnCardSkillTriggered(const StateEffectBase& effect, Vec3 position) {
  switch (effect.Kind()) {
    case EffectKind::AttackBoost:
      return PlayAttackBoostMagicFX(position);
    case EffectKind::DefenseBoost:
      return PlayDefenseBoostMagicFX(position);
    case EffectKind::Damage:
    case EffectKind::DoubleStrike:
      return RestartAttack(position);
    case EffectKind::Haste:
      return PlayHasteMagicFX(position);
    case EffectKind::Heal:
      return PlayHealMagicFX(position);
    case EffectKind::Taunt:
      return PlayShieldMagicFX(position);
    case EffectKind::Freeze:
      return PlayFreezeMagicFX(position);
    case EffectKind::AttackOvertime:
      return PlayAttackOvertimeMagicFX(position);
    case EffectKind::DefenseOvertime:
      return PlayDefenseOvertimeMagicFX(position);
    case EffectKind::Silence:
      return;
  }
}

void FXManager::OnSkillPlayed(Vec3 from, Vec3 to, Color color) {
  // With both ends at one place there is no path to fly.
  if (!projectileFX || NearlyEqual(from, to)) return;
  // The trail is only decoration, so a standard exception is logged here and does not reach
  // whoever raised the event.
  try {
    Object& copy = Instantiate(projectileFX);
    copy.SetActive(true);
    copy.Get<ThrowSkillParticle>()->Init(from, to, color);
  } catch (const std::exception& failure) {
    LogWarning("Something wrong when spawning throw skill particles: {}", failure.what());
  }
}

void FXManager::PlayAttackBoostMagicFX(Vec3 position) {
  StartRoutine(fx::PlayMagic({attackBoostMagicFX, position}));
}

void FXManager::PlayDefenseBoostMagicFX(Vec3 position) {
  StartRoutine(fx::PlayMagic({defenseBoostMagicFX, position}));
}

void FXManager::PlayHasteMagicFX(Vec3 position) {
  StartRoutine(fx::PlayMagic({hasteMagicFX, position - kDrop}));
}

void FXManager::PlayHealMagicFX(Vec3 position) {
  StartRoutine(fx::PlayMagic({healMagicFX, position - kDrop}));
}

void FXManager::PlayFreezeMagicFX(Vec3 position) {
  StartRoutine(fx::PlayMagic({freezeFX, position - kDrop}));
}

void FXManager::PlayBoostMagicFX(Vec3 position) {
  // The other effects that use PlayMagic keep its default shake of 1.
  StartRoutine(fx::PlayMagic({.effect = boostMagicFX, .position = position, .shake = 0}));
}

void FXManager::PlayShieldMagicFX(Vec3 position) {
  StartRoutine(fx::PlayShield(shieldMagicFX, position));
}

void FXManager::PlayAttackOvertimeMagicFX(Vec3 position) {
  // This uses the same model as the plain attack boost. The sequence works on a copy, so a boost
  // that plays at the same time keeps its own object.
  StartRoutine(fx::PlayOverTime(attackBoostMagicFX, position));
}

void FXManager::PlayDefenseOvertimeMagicFX(Vec3 position) {
  StartRoutine(fx::PlayOverTime(defenseBoostMagicFX, position));
}

void FXManager::PlayPlayerSpawnFX(Vec3 position) {
  // Height alone picks the effect: y above 0 gets the red one, 0 or less the other.
  StartRoutine(fx::PlaySpawn(position.y > 0 ? playerSpawnRedFX : playerSpawnFX, position));
}

void FXManager::PlayHitFX(Vec3 position, int amount) {
  StartRoutine(fx::PlayHitNumber(position, amount));
}

void FXManager::PlayShockMagicFX(Vec3 position) {
  StartRoutine(fx::PlayShock(shockMagicFX, position));
}

void FXManager::PlayAreaMagicFX(bool isRemote) {
  // The shock strikes the side opposite the caster, hence the negation: when the rival plays it,
  // the user's row is hit.
  StartRoutine(fx::PlayAreaShock(shockMagicFX, SideOf(!isRemote)));
}

void FXManager::PlayAreaHealMagicFX(bool isRemote) {
  // The position is an offset that PlayAtKeeper adds to the keeper's place. For a rival's keeper
  // at y 40 the effect would show at 25.
  const fx::Magic heal{.effect = areaHealMagicFX,
                       .position = {0, isRemote ? -kAreaHealAdvance : kAreaHealAdvance, 0},
                       .shake = kAreaHealShake,
                       .lit = false,
                       .seconds = kAreaHealSeconds};
  StartRoutine(fx::PlayAtKeeper(heal, SideOf(isRemote)));
}

void FXManager::PlayKeeperBoostMagicFX(bool isRemote) {
  StartRoutine(fx::PlayAtKeeper({keeperBoostFX}, SideOf(isRemote)));
}

void FXManager::PlayHealKeeperMagicFX(bool isRemote) {
  StartRoutine(fx::PlayAtKeeper({keeperHealMagicFX}, SideOf(isRemote)));
}

void FXManager::PlayShockKeeperaMagicFX(bool isRemote) {
  // This lands on the opponent's keeper, while the boost and the heal stay with the caster's own.
  StartRoutine(fx::PlayKeeperShock(keeperShockMagicFX, SideOf(!isRemote)));
}

}  // namespace kv
