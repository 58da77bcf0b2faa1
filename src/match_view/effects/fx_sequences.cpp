/*
 * Each routine here plays one effect: it waits, places and shows an object, may shake the camera
 * or close the lights around a spot, and then cleans up. Plain magic runs through Cast and Finish,
 * while shields, shocks and copies arrange the steps in their own order. MagicAnimFinishedEvent
 * marks the end of magic; attacks, spawns and hit numbers do not raise it.
 */
#include "match_view/effects/fx_sequences.h"

#include "core/events/game_event_manager.h"
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match_view/effects/hit_fx.h"
#include "match_view/stage/camera_shake.h"
#include "match_view/stage/light_manager.h"

namespace kv::fx {

namespace {

constexpr float waitTime = 0.2f;  // Opens every magic sequence.
// Read from the default in Magic, so shields and copies last as long as plain magic.
constexpr float kMagicSeconds = Magic{}.seconds;
constexpr float kShieldDrop = 1.5f;
constexpr float kShockWindUp = 0.3f;
constexpr float kShockSeconds = 0.5f;
constexpr float kAreaShockStep = 0.2f;
constexpr float kImpactDelay = 0.6f;  // The attacker's run-up.
constexpr float kImpactLitSeconds = 0.5f;
constexpr float kImpactFadeSeconds = 0.5f;
constexpr float kSpawnDelay = 0.5f;
constexpr float kSpawnSeconds = 1;
constexpr float kResetSeconds = 2;

Vec3 KeeperPosition(Side side) {
  const auto gm = Find<GameManager>();
  return (side == Side::Rival ? gm->remoteKeeper : gm->userKeeper)->GetObject().Position();
}

void Spot(Vec3 position) {
  LightManager::instance->closeLights(position);
}

Routine Finish(Handle<Object> effect, float seconds, bool lit = true) {
  co_await Seconds(seconds);
  // An effect that closed no lights must not open them, as that could end the spotlight of
  // another.
  if (lit) LightManager::instance->openLights();
  effect->SetActive(false);
  GameEventManager::MagicAnimFinishedEvent();
}

// This is a plain function, not a coroutine: the effect, the shake and the spotlight happen in the
// call itself, and the returned routine holds only the wait and the cleanup.
Routine Cast(Magic magic) {
  Show(magic.effect, magic.position);
  if (magic.shake > 0) Shake(magic.shake);
  if (magic.lit) Spot(magic.position);
  return Finish(magic.effect, magic.seconds, magic.lit);
}

}  // namespace

void Shake(int level) {
  Find<CameraShake>()->Shake(level);
}

void Show(Handle<Object> effect, Vec3 position) {
  effect->SetPosition(position);
  effect->SetActive(true);
}

Routine PlayMagic(Magic magic) {
  co_await Seconds(waitTime);
  co_await Cast(magic);
}

Routine PlayAtKeeper(Magic magic, Side side) {
  co_await Seconds(waitTime);
  magic.position += KeeperPosition(side);
  co_await Cast(magic);
}

Routine PlayShield(Handle<Object> effect, Vec3 position) {
  co_await Seconds(waitTime);
  effect->SetActive(false);
  Show(effect, position - Vec3(0, kShieldDrop, 0));
  // The spotlight stays on the given position, although the effect sits 1.5 lower.
  Spot(position);
  co_await Finish(effect, kMagicSeconds);
}

Routine PlayOverTime(Handle<Object> model, Vec3 position) {
  co_await Seconds(waitTime);
  const Handle<Object> copy = model->Duplicate();
  Show(copy, position);
  co_await Seconds(kMagicSeconds);
  copy->Destroy();
  GameEventManager::MagicAnimFinishedEvent();
}

Routine PlayShock(Handle<Object> effect, Vec3 position) {
  co_await Seconds(waitTime);
  Spot(position);
  co_await Seconds(kShockWindUp);
  Show(effect, position);
  Shake(1);
  co_await Finish(effect, kShockSeconds);
}

Routine PlayKeeperShock(Handle<Object> effect, Side side) {
  co_await Seconds(waitTime);
  // The keeper's place is read before the wind-up, so the shock stays there even if the keeper
  // moves in those 0.3 seconds.
  const Magic shock{.effect = effect, .position = KeeperPosition(side), .seconds = kShockSeconds};
  effect->SetPosition(shock.position);
  co_await Seconds(kShockWindUp);
  co_await Cast(shock);
}

Routine PlayAreaShock(Handle<Object> effect, Side side) {
  co_await Seconds(waitTime);
  const auto board = Find<BoardManager>();
  const auto row = side == Side::Rival ? board->GetRivalTokens() : board->GetUserTokens();
  for (const Handle<PlayerToken>& token : row) {
    // Checked when its turn comes, so a token that died during an earlier step is passed over
    // without a wait. Three living tokens take 0.6 seconds.
    if (!token || !token->IsAlive()) continue;
    Show(effect, token->GetObject().Position());
    Spot(effect->Position());
    co_await Seconds(kAreaShockStep);
    LightManager::instance->openLights();
    effect->SetActive(false);
  }
  // Raised once for the whole row, even when no token was alive.
  GameEventManager::MagicAnimFinishedEvent();
}

Routine PlayAttack(Handle<Object> effect, Vec3 position) {
  co_await Seconds(kImpactDelay);
  effect->SetActive(false);
  Spot(position);
  Show(effect, position);
  Shake(1);
  co_await Seconds(kImpactLitSeconds);
  // The lights return halfway through the effect's one second, and the whole attack takes 1.6
  // seconds.
  LightManager::instance->openLights();
  co_await Seconds(kImpactFadeSeconds);
  effect->SetActive(false);
}

Routine PlaySpawn(Handle<Object> effect, Vec3 position) {
  effect->SetActive(false);
  effect->SetPosition(position);
  co_await Seconds(kSpawnDelay);
  Shake(1);
  effect->SetActive(true);
  co_await Seconds(kSpawnSeconds);
  effect->SetActive(false);
}

Routine PlayKeeperReset(Handle<Object> effect, Vec3 position, Side side) {
  Show(effect, position);
  co_await Seconds(kResetSeconds);
  effect->SetActive(false);
  // Both keepers are restored together, and that is announced once.
  if (side == Side::Rival) GameEventManager::MagicAnimFinishedEvent();
}

Routine PlayHitNumber(Vec3 position, int value) {
  // The same delay as in PlayAttack, so a number started together with an attack appears on
  // impact.
  co_await Seconds(kImpactDelay);
  Object& number = Instantiate(LoadTemplate("FX/HitFXParent"), FindObject("FXCanvas"));
  number.Get<HitFX>()->Init(position, value);
}

}  // namespace kv::fx
