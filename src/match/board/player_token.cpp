// A token's rules: its right to attack, damage, effects over time and death.
#include "match/board/player_token.h"

#include "core/events/game_event_manager.h"
#include "match/board/cell.h"
#include "match/game_manager.h"
#include "match/sides/player.h"
#include "match/skills/effects.h"
#include "match/skills/skill.h"
#include "platform/animation/animator.h"
#include "platform/scene/collider.h"

namespace kv {
namespace {

constexpr float kDazeDelay = 1;
constexpr float kDeathStepSeconds = 0.4f;

}  // namespace

void PlayerToken::OnEnable() {
  Listen(GameEventManager::EndTurn, &PlayerToken::OnTurnEnd);
}

void PlayerToken::Init(const CardRef& d, Player& tokenOwner) {
  gm = GameManager::instance;
  anim->SetEnabled(false);
  zzzObject->SetActive(false);
  TakeOwnEffects(*d);
  // Daze looks at the token again after its delay, so a right to attack gained meanwhile keeps it
  // awake.
  if (!hasHaste) StartRoutine(Daze());
  data = d->CopyForPlay();
  // A second copy, so that changes to the working values leave these alone.
  actualData = d->CopyForPlay();
  owner = tokenOwner;
  maxDefense = data->defense;
  SetUpView();
  UpdateInterfaceData();
}

void PlayerToken::TakeOwnEffects(const CardData& card) {
  if (!card.skill || card.skill->target != TargetType::Self) return;
  for (const auto& effect : card.skill->effectList) {
    ApplyEffect(effect);
    if (effect->Kind() == EffectKind::Haste) canAttack = true;
  }
}

void PlayerToken::ApplyEffect(std::shared_ptr<StateEffectBase> effect) {
  effectList.push_back(std::move(effect));
}

Routine PlayerToken::Daze() {
  co_await Seconds(kDazeDelay);
  if (canAttack || attackedThisTurn || isDying_) co_return;
  zzzObject->SetActive(true);
  anim->SetEnabled(true);
}

bool PlayerToken::IsRivals() const {
  return owner->IsRemote();
}

bool PlayerToken::HasSkillToTarget() const {
  return data->skill && data->skill->NeedsChosenToken();
}

Vec3 PlayerToken::Position() const {
  return GetObject().Position();
}

void PlayerToken::SetCanAttack(bool enable) {
  if (enable) attackedThisTurn = false;
  // With double strike the right outlives a first SetCanAttack(false), as long as attackedThisTurn
  // is not yet set.
  canAttack = enable || (hasDoubleStrike && !attackedThisTurn);
  // Set before the thaw below, so the ice still shows during the turn that thawing costs.
  // OnTurnEnd then takes it away.
  frozenEffect->SetActive(isFrozen);
  if (canAttack && isFrozen) canAttack = isFrozen = false;
}

void PlayerToken::SpendAttack() {
  // Has to come before the attack is marked as made. In the other order double strike would never
  // give its second attack.
  SetCanAttack(false);
  SetAttackedThisTurn(true);
}

void PlayerToken::GainHaste() {
  hasHaste = true;
  if (!attackedThisTurn && !isFrozen) canAttack = true;
  zzzObject->SetActive(false);
}

void PlayerToken::TakeDamage(int dmg) {
  data->defense -= dmg;
  GameEventManager::DamageToPlayerEvent(*this, dmg);
}

void PlayerToken::HealDamage(int healAmount) {
  // With 3 defense and a maximum of 5, healing 4 gives 5.
  data->defense = std::min(data->defense + healAmount, maxDefense);
}

void PlayerToken::UpdateInterfaceData() {
  SetNumbersTextures();
  tauntObject->SetActive(hasTaunt);
  if (!IsAlive()) Die();
}

void PlayerToken::OnTurnEnd(Player& playerEndingTurn, int /*turnNumber*/) {
  if (isDying_) return;
  anim->SetEnabled(false);
  zzzObject->SetActive(false);
  frozenEffect->SetActive(isFrozen);
  // Tokens of the side ending its turn stop here, so effects over time work for the side that is
  // about to play.
  if (owner == &playerEndingTurn) return;
  // A person's tokens get their right to attack, and so thaw, on that person's device.
  if (IsRivals() && !gm->isBotGame) isFrozen = false;
  ApplyEffectsOverTime();
}

void PlayerToken::ApplyEffectsOverTime() {
  if (attackOverTimeAmount > 0) {
    data->attack += attackOverTimeAmount;
    GameEventManager::CardSkillTriggeredEvent(AttackOvertimeEffect(0), Position());
    UpdateInterfaceData();
  }
  if (defenseOverTimeAmount > 0) {
    // The maximum rises first, or a token at full health would gain nothing. With an amount of 2,
    // 4 of 4 becomes 6 of 6, and 2 of 4 becomes 4 of 6.
    maxDefense += defenseOverTimeAmount;
    HealDamage(defenseOverTimeAmount);
    GameEventManager::CardSkillTriggeredEvent(DefenseOvertimeEffect(0), Position());
    UpdateInterfaceData();
  }
}

void PlayerToken::Die() {
  // UpdateInterfaceData may ask for death again while the sequence runs, and only the first call
  // starts it.
  if (std::exchange(isDying_, true)) return;
  StartRoutine(DeathSequence());
}

Routine PlayerToken::DeathSequence() {
  // Leaving the row first frees its place and lets the others begin their wait to close ranks
  // during the animation.
  if (cellContained) cellContained->RemoveToken(*this);
  // Out of its row it is no target any more.
  GetObject().Get<Collider>()->SetEnabled(false);
  co_await Seconds(kDeathStepSeconds);
  zzzObject->SetActive(false);
  // The animator may be off, as OnTurnEnd leaves it, so it is switched on before the trigger.
  anim->SetEnabled(true);
  anim->SetTrigger("death");
  co_await Seconds(kDeathStepSeconds);
  // Sent before Destroy, so listeners are still handed an existing token.
  GameEventManager::PlayerDeathEvent(*this);
  GetObject().Destroy();
}

}  // namespace kv
