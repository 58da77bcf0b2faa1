// Turns what happens on the board into timed effects, shakes, spotlights and hit numbers.
#pragma once

#include "platform/base/color.h"
#include "platform/scene/scenes.h"

namespace kv {

class Keeper;
class PlayerToken;
class StateEffectBase;

// Every effect object starts hidden, and plays from its beginning when it is shown.
class FXManager : public Component {
public:
  // A death plays this much nearer to the camera than its token stood.
  static constexpr float kDeathLift = 17;

  Handle<Object> boostMagicFX;
  Handle<Object> hasteMagicFX;
  Handle<Object> shockMagicFX;
  Handle<Object> healMagicFX;
  Handle<Object> areaHealMagicFX;
  Handle<Object> keeperBoostFX;
  Handle<Object> keeperShockMagicFX;
  Handle<Object> keeperHealMagicFX;
  // These two are also copied, for the effects over time.
  Handle<Object> defenseBoostMagicFX;
  Handle<Object> attackBoostMagicFX;
  Handle<Object> playerSpawnFX;
  Handle<Object> playerSpawnRedFX;
  Handle<Object> attackPlayerFX;
  Handle<Object> shieldMagicFX;
  Handle<Object> resetKeeperRedMagicFX;
  Handle<Object> resetKeeperBlueMagicFX;
  Handle<Object> deathPlayerFX, deathPlayer2FX, deathPlayer3FX, deathPlayer4FX;
  Handle<Object> freezeFX;
  Template projectileFX;

  void PlayAttackBoostMagicFX(Vec3 position);
  void PlayDefenseBoostMagicFX(Vec3 position);
  void PlayHasteMagicFX(Vec3 position);
  void PlayHealMagicFX(Vec3 position);
  void PlayShieldMagicFX(Vec3 position);
  void PlayFreezeMagicFX(Vec3 position);
  void PlayAttackOvertimeMagicFX(Vec3 position);
  void PlayDefenseOvertimeMagicFX(Vec3 position);
  void PlayPlayerSpawnFX(Vec3 position);
  void PlayHitFX(Vec3 position, int amount);
  void PlayBoostMagicFX(Vec3 position);
  void PlayShockMagicFX(Vec3 position);

  // `isRemote` is true when the rival played the magic.
  void PlayAreaMagicFX(bool isRemote);
  void PlayAreaHealMagicFX(bool isRemote);
  void PlayKeeperBoostMagicFX(bool isRemote);
  void PlayShockKeeperaMagicFX(bool isRemote);
  void PlayHealKeeperMagicFX(bool isRemote);

  void OnEnable() override;

private:
  void OnTokenSpawned(PlayerToken& token, Vec3 position);
  void OnDamagePlayer(PlayerToken& token, int amount);
  void OnDamageKeeper(Keeper& keeper, int amount);
  void OnAttackPlayer(PlayerToken& attacker, PlayerToken& defender);
  void OnAttackKeeper(PlayerToken& attacker, Keeper& keeper);
  void OnPlayerDeath(PlayerToken& token);
  void OnKeeperReset(Keeper& keeper);
  void OnCardSkillTriggered(const StateEffectBase& effect, Vec3 position);
  void OnSkillPlayed(Vec3 from, Vec3 to, Color color);

  void RestartAttack(Vec3 position);
  Routine Death(Handle<Object> effect, Vec3 position);

  RoutineHandle attackPlayerRoutine;
  int isdeathCoroutineRunning = 0;
};

}  // namespace kv
