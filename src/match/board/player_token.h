// A player card standing on the board: its values in play, its right to attack, and its view.
#pragma once

#include <memory>
#include <vector>

#include "core/cards/card_data.h"
#include "match/board/glow.h"
#include "platform/scene/component.h"

namespace kv {

class Animator;
class Cell;
class GameManager;
class Image;
class Player;
class StateEffectBase;

class PlayerToken : public Component {
public:
  // Wired by the template.
  Handle<Image> face, baseRarity, shirt, attackBG, defenseBG;
  Handle<Image> attackValue, attackValue_1, attackValue_2;
  Handle<Image> defenseValue, defenseValue_1, defenseValue_2;
  Handle<Object> outlineObject, importantOutlineObject;
  Handle<Object> tauntObject, zzzObject, deathIcon;
  Handle<Object> doubleStrikeEffect, silencedEffect, frozenEffect;
  Handle<Object> defenseOvertimeEffect, attackOvertimeEffect;
  Handle<Animator> anim;  // Runs only while the token is dazed or dying.
  GlowGradient enemyTokenOutlineGradient, enemyTokenTargetableGradient;
  GlowGradient userTokenAvailableGradient, userTokenTargetableGradient;
  float maxAcceleration = 15.1f;
  float overHeight = 87;  // The depths of a lunge's far point and of the resting place.
  float normalHeight = 90;
  int importanceFactor = 10;

  int id = 0;          // Counts from 1 in each match; messages and logs name the token by it.
  CardRef data;        // The working values.
  CardRef actualData;  // The values it was played with.
  int maxDefense = 0;
  Handle<Player> owner;
  Handle<Cell> cellContained;
  Handle<GameManager> gm;
  int tablePosition = 0;

  bool canAttack = false;
  bool attackedThisTurn = false;
  bool isBlocked = false;  // By the tutorial: it neither attacks nor can be aimed at.
  bool hasDoubleStrike = false;
  bool hasHaste = false;
  bool hasTaunt = false;
  bool isFrozen = false;
  int defenseOverTimeAmount = 0;
  int attackOverTimeAmount = 0;
  std::vector<std::shared_ptr<StateEffectBase>> effectList;  // Of a skill aimed at itself.

  // The movement under way.
  bool finalDrag = false;
  bool isAttackMovement = false;
  bool isSpawnMove = false;
  bool isAttackingRoutine = false;
  Vec3 initialPos{0};
  Vec3 finalPosition{0};
  float speed = 150;
  float startTime = 0;
  float journeyLength = 0;
  float acceleration = 0;

  bool isBigger = false;
  bool isImportant = false;  // Drawn over the other tokens and the dark layer.
  bool underBackground = false;
  Vec3 initialScale{1}, finalScale{1};
  Vec3 initialScaleOutline{1}, finalScaleOutline{1};

  void OnEnable() override;
  void OnUpdate() override;

  void Init(const CardRef& d, Player& tokenOwner);

  bool IsRivals() const;
  bool CanAttack() const { return data->attack > 0 && canAttack && !isBlocked; }
  bool IsAlive() const { return data->defense > 0; }
  bool IsTaunt() const { return hasTaunt; }
  bool IsBlocked() const { return isBlocked; }
  void SetBlocked(bool blocked) { isBlocked = blocked; }
  bool IsAttackedThisTurn() const { return attackedThisTurn; }
  void SetAttackedThisTurn(bool attacked) { attackedThisTurn = attacked; }
  const std::shared_ptr<Skill>& GetSkill() const { return data->skill; }
  bool HasSkillToTarget() const;
  const CardRef& getData() const { return data; }
  int GetTablePosition() const { return tablePosition; }
  void SetTablePosition(int position) { tablePosition = std::max(position, 0); }
  void SetCell(Handle<Cell> cell) { cellContained = cell; }
  Vec3 Position() const;

  // A frozen token thaws in place of getting the right; double strike keeps it for one more attack.
  void SetCanAttack(bool enable);
  void SpendAttack();
  void GainHaste();
  void ApplyEffect(std::shared_ptr<StateEffectBase> effect);
  // Death is left to the next UpdateInterfaceData.
  void TakeDamage(int dmg);
  void HealDamage(int healAmount);
  void UpdateInterfaceData();
  void Die();

  void SetSelected();
  void HideCard();
  void SetOutline(bool active);
  void SetTargetableOutline(bool active);
  void SetDeathIconActive(bool active);
  void SetInterfaceLayersToImportant();
  void SetInterfaceLayersToNotImportant(bool force);
  void SetInterfaceLayersToUnderBackground();
  void SetInterfaceLayersToNormalLayer();

  void MoveTo(Vec3 pos, bool attackMovement, bool isSpawnMovement);
  void StopMoving();
  void setFinalPosition(Vec3 position) { finalPosition = position; }
  void AnimateAttack(Vec3 targetPos);

private:
  void TakeOwnEffects(const CardData& card);
  void OnTurnEnd(Player& playerEndingTurn, int turnNumber);
  void ApplyEffectsOverTime();
  Routine Daze();
  Routine DeathSequence();

  void SetUpView();
  void SetNumbersTextures();
  void ShiftLayers(int by);
  void Advance();
  void EaseSize();
  Routine Lunge(Vec3 targetPos);

  Vec3 place_{0};  // Where its row last put it.
  bool isDying_ = false;
};

}  // namespace kv
