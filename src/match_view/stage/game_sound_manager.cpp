/*
 * Maps the match's events to sound clips. OnEnable subscribes to the events, and the cues go
 * through playEffectSound, where the effects switch is read. Attack cues are graded against the
 * rival keeper's health, which OnGameStart stores. The crowd runs on a source of its own from the
 * mulligan to the end of the game.
 */
#include "match_view/stage/game_sound_manager.h"

#include "core/cards/card_data.h"
#include "core/events/game_event_manager.h"
#include "core/user/config.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/skills/skill.h"
#include "match_view/match_scene.h"
#include "platform/audio/sound_source.h"
#include "platform/base/time.h"

namespace kv {

namespace {

constexpr float kShotDelay = 0.4f;
constexpr float kLandingDelay = 0.2f;
constexpr float kAmbienceVolume = 0.25f;
constexpr float kAmbienceVolumePerSecond = 0.2f;

}  // namespace

void GameSoundManager::OnEnable() {
  using Hub = GameEventManager;
  Listen(Hub::AttackKeeper, &GameSoundManager::OnAttackKeeper);
  Listen(Hub::AttackPlayer, &GameSoundManager::OnAttackPlayer);
  Listen(Hub::EndTurn, &GameSoundManager::OnEndTurn);
  Listen(Hub::LastTurn, &GameSoundManager::OnLastTurn);
  Listen(Hub::HalfEnd, &GameSoundManager::OnHalfEnd);
  Listen(Hub::GameWin, &GameSoundManager::OnGameWin);
  Listen(Hub::GameLost, &GameSoundManager::OnGameLost);
  Listen(Hub::Goal, &GameSoundManager::OnGoal);
  Listen(Hub::TurnTimeout, &GameSoundManager::OnTurnTimeout);
  Listen(Hub::HurryUp, &GameSoundManager::OnHurryUp);
  Listen(Hub::PopUpBigCard, &GameSoundManager::OnPopUpBigCard);
  Listen(Hub::TokenSpawned, &GameSoundManager::OnTokenSpawned);
  Listen(Hub::MulliganCardSelected, &GameSoundManager::OnCardSelected);
  Listen(Hub::MulliganCardSwap, &GameSoundManager::OnCardSwap);
  Listen(Hub::PlayerSkillPlayed, &GameSoundManager::OnPlayerSkillPlayed);
  Listen(Hub::CanEndTurn, &GameSoundManager::OnCanEndTurn);
  Listen(Hub::GameStart, &GameSoundManager::OnGameStart);
  Listen(Hub::MulliganStarted, &GameSoundManager::OnMulliganStarted);
  Listen(Hub::GameEnd, &GameSoundManager::OnGameEnd);
}

void GameSoundManager::playEffectSound(const std::string& clip) {
  if (Config::IsEffectsEnabled()) effects->PlayOneShot(clip);
}

// Integer division counts the shots. With rivalKeepersDefence at 20, an attack of 11 gives 1 and
// the strongest cue, 10 gives 2 and the middle one, and 6 gives 3 and the weakest.
const std::string& GameSoundManager::attackSound(int attackvalue) const {
  // Also keeps a zero out of the division below.
  if (attackvalue <= 0) return attack;
  const int shots = rivalKeepersDefence / attackvalue;
  if (shots <= 1) return attack4;
  return shots == 2 ? attack2 : attack;
}

void GameSoundManager::PlayAttackOf(Handle<PlayerToken> attacker) {
  if (attacker && attacker->actualData) playEffectSound(attackSound(attacker->actualData->attack));
}

void GameSoundManager::OnAttackKeeper(PlayerToken& attacker, Keeper& /*keep*/) {
  // A handle is bound because the token may be gone when the delay ends. PlayAttackOf checks it
  // and then stays silent.
  After(kShotDelay, Bind(this, &GameSoundManager::PlayAttackOf, Handle(attacker)));
}

void GameSoundManager::OnAttackPlayer(PlayerToken& attacker, PlayerToken& /*defender*/) {
  PlayAttackOf(attacker);
}

void GameSoundManager::OnEndTurn(Player& playerEndingTurn, int /*newTurnNumber*/) {
  // One end of turn is swallowed after the last-turn cue, and the exchange clears the flag so that
  // the following one sounds again.
  if (std::exchange(islastturn, false)) return;
  playEffectSound(IsUserSide(playerEndingTurn) ? endturn : yourturn);
}

void GameSoundManager::OnLastTurn() {
  playEffectSound(lastturn);
  islastturn = true;
}

void GameSoundManager::OnTokenSpawned() {
  // The effects switch is read when the sound is due, not when the token appears.
  After(kLandingDelay, Bind(this, &GameSoundManager::playEffectSound, playerfall));
}

void GameSoundManager::OnPlayerSkillPlayed(const Skill& skill) {
  // The first boost, damage or heal in the list decides, and a heal means no cue. Taunt followed
  // by damage plays kickwhoosh, but heal followed by damage plays nothing.
  for (const auto& effect : skill.effectList) {
    switch (effect->Kind()) {
      case EffectKind::AttackBoost:
        return playEffectSound(boost);
      case EffectKind::Damage:
        return playEffectSound(kickwhoosh);
      case EffectKind::Heal:
        return;
      default:
        break;
    }
  }
}

void GameSoundManager::OnGameStart() {
  // This is the keeper's maximum, so damage taken later doesn't change the grading.
  rivalKeepersDefence = Find<GameManager>()->remoteKeeper->maxHp;
}

void GameSoundManager::OnMulliganStarted() {
  if (Config::IsSoundEnabled()) StartRoutine(myUpdateAmbience());
}

void GameSoundManager::OnGameEnd() {
  ambience->Stop();
}

Routine GameSoundManager::myUpdateAmbience() {
  ambience->Play();
  while (ambience->Volume() != kAmbienceVolume) {
    co_await EndOfFrame();
    const float volume = ambience->Volume();
    const float step = kAmbienceVolumePerSecond * Time::Delta();
    // Clamping moves the volume by at most one step and lands exactly on the target, which the !=
    // in the loop needs in order to end. From 1, the way down to 0.25 takes 3.75 seconds.
    ambience->SetVolume(std::clamp(kAmbienceVolume, volume - step, volume + step));
  }
}

}  // namespace kv
