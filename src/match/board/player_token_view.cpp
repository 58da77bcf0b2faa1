// How a token looks and moves.
#include <fmt/core.h>

#include "core/events/game_event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "match/board/digits.h"
#include "match/board/player_token.h"
#include "match_view/stage/camera_shake.h"
#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"

namespace kv {
namespace {

// Sets up a token's pictures and numbers, lights its outlines, and moves and resizes it frame by
// frame. MoveTo only records a journey; OnUpdate carries it out through Advance and ends it
// through StopMoving, while EaseSize pulls the token and its outline toward the size that isBigger
// selects. Lunge strings two such journeys together with timed waits to play an attack. SetUpView
// has to come before the first resizing, because it records the scales that resizing returns to.
constexpr float kEnlargement = 1.2f;
constexpr float kScaleTolerance = 0.02f;  // A squared distance.
constexpr float kFastSpeed = 150;
constexpr float kSlowSpeed = 50;
constexpr float kStartAcceleration = 15;
constexpr float kLungeGap = 20;  // A lunge stops this far short of its target.
constexpr float kWindUpSeconds = 0.15f;
constexpr float kLungeSeconds = 0.2f;
constexpr float kImpactSeconds = 0.2f;
constexpr float kReturnSeconds = 0.4f;

// Covers a fraction of the remaining gap on each call, which alone would creep toward the target
// without landing on it; the snap ends the approach.
void EaseScale(Object& object, Vec3 target, float fraction) {
  const bool arrived = SquaredDistance(object.localScale, target) < kScaleTolerance;
  object.localScale = arrived ? target : Lerp(object.localScale, target, fraction);
}

}  // namespace

void PlayerToken::SetUpView() {
  face->sprite = CardImageHelper::GetPlayerSprite(data->id);
  baseRarity->sprite =
      LoadPicture(fmt::format("PlayerImages/base_{}", static_cast<int>(data->rarity)));
  shirt->sprite = LoadPicture(IsRivals() ? "PlayerImages/jersey_away" : "PlayerImages/jersey_home");
  initialScale = GetObject().localScale;
  finalScale = initialScale * kEnlargement;
  initialScaleOutline = outlineObject->localScale;
  finalScaleOutline = initialScaleOutline * kEnlargement;
}

void PlayerToken::SetNumbersTextures() {
  Digits{attackValue, attackValue_1, attackValue_2}.Show(data->attack, actualData->attack,
                                                         actualData->attack);
  Digits{defenseValue, defenseValue_1, defenseValue_2}.Show(data->defense, maxDefense,
                                                            actualData->defense);
}

void PlayerToken::SetSelected() {
  if (IsRivals()) {
    SwitchGlow(*outlineObject, true, enemyTokenOutlineGradient);
  } else {
    GameEventManager::TokenSelectedEvent(*this);
  }
  isBigger = true;
}

void PlayerToken::HideCard() {
  if (IsRivals()) {
    outlineObject->SetActive(false);
  } else {
    GameEventManager::TokenUnselectedEvent(*this);
  }
  isBigger = false;
}

void PlayerToken::SetOutline(bool active) {
  // The special outline can only go off here; SetTargetableOutline is what lights it.
  if (!isImportant || !active) importantOutlineObject->SetActive(false);
  SwitchGlow(*outlineObject, active,
             IsRivals() ? enemyTokenOutlineGradient : userTokenAvailableGradient);
}

void PlayerToken::SetTargetableOutline(bool active) {
  if (isImportant || !active) importantOutlineObject->SetActive(active);
  // An important token that becomes targetable shows the special outline alone, so the ordinary
  // glow is left as it was.
  if (isImportant && active) return;
  SwitchGlow(*outlineObject, active,
             IsRivals() ? enemyTokenTargetableGradient : userTokenTargetableGradient);
}

void PlayerToken::SetDeathIconActive(bool active) {
  if (deathIcon->IsActive() != active) deathIcon->SetActive(active);
}

void PlayerToken::SetInterfaceLayersToImportant() {
  // Shifts are relative, so exchange lets only a real change of the flag through; a repeated call
  // would otherwise raise the token twice.
  if (!std::exchange(isImportant, true)) ShiftLayers(importanceFactor);
}

void PlayerToken::SetInterfaceLayersToNotImportant(bool force) {
  // A lunge holds isAttackingRoutine through all its waits, so an unforced call cannot drop the
  // token behind its neighbours halfway.
  if (!force && (isAttackingRoutine || isSpawnMove)) return;
  if (std::exchange(isImportant, false)) ShiftLayers(-importanceFactor);
}

void PlayerToken::SetInterfaceLayersToUnderBackground() {
  // Independent of isImportant: a token with both flags set has been shifted up and down by the
  // same amount and sits at its original order.
  if (!std::exchange(underBackground, true)) ShiftLayers(-importanceFactor);
}

void PlayerToken::SetInterfaceLayersToNormalLayer() {
  if (std::exchange(underBackground, false)) ShiftLayers(importanceFactor);
}

void PlayerToken::ShiftLayers(int by) {
  for (const auto& graphic : GetObject().GetAllInChildren<Graphic>(true)) {
    graphic->sortingOrder = graphic->sortingOrder.value_or(0) + by;
  }
}

void PlayerToken::MoveTo(Vec3 pos, bool attackMovement, bool isSpawnMovement) {
  const bool isFast = attackMovement || isSpawnMovement;
  speed = isFast ? kFastSpeed : kSlowSpeed;
  // Has to come before the fields below are overwritten: it settles an unfinished ordinary move at
  // its old finalPosition. An unfinished lunge is not snapped, so the next journey starts from
  // wherever the token is.
  StopMoving();
  finalDrag = true;
  isAttackMovement = attackMovement;
  isSpawnMove = isSpawnMovement;
  initialPos = Position();
  finalPosition = pos;
  // The resting place, which Lunge reads for the way back; a lunge's own target must not replace
  // it.
  if (!attackMovement) place_ = pos;
  startTime = Time::Now();
  journeyLength = glm::distance(initialPos, finalPosition);
  acceleration = kStartAcceleration;
  if (isFast) SetInterfaceLayersToImportant();
}

void PlayerToken::StopMoving() {
  // Makes the call harmless for a resting token, which OnUpdate relies on in every idle frame.
  if (!finalDrag) return;
  if (!isAttackMovement) GetObject().SetPosition(finalPosition);
  finalDrag = isAttackMovement = isSpawnMove = false;
}

void PlayerToken::OnUpdate() {
  const bool arrived = isAttackMovement ? glm::distance(Position(), finalPosition) < kLungeGap
                                        : NearlyEqual(Position(), finalPosition);
  if (finalDrag && !arrived) {
    Advance();
  } else {
    StopMoving();
  }
  EaseSize();
}

void PlayerToken::Advance() {
  const float remaining = journeyLength - glm::distance(initialPos, Position());
  // Beyond this check journeyLength is above zero as well, so neither division below can be by
  // zero.
  if (remaining <= 0) return StopMoving();
  // Grows as the remaining way shrinks: twice maxAcceleration at the halfway point, four times at
  // three quarters.
  acceleration = maxAcceleration * journeyLength / remaining;
  const float covered = (Time::Now() - startTime) * (speed + acceleration);
  GetObject().SetPosition(Lerp(initialPos, finalPosition, covered / journeyLength));
}

void PlayerToken::EaseSize() {
  // The speed of the latest move also sets the pace of resizing: in a frame of 0.02 seconds, 50
  // closes a tenth of the gap and 150 closes three tenths.
  const float fraction = Time::Delta() * speed / 10;
  EaseScale(GetObject(), isBigger ? finalScale : initialScale, fraction);
  EaseScale(*outlineObject, isBigger ? finalScaleOutline : initialScaleOutline, fraction);
}

void PlayerToken::AnimateAttack(Vec3 targetPos) {
  StartRoutine(Lunge(targetPos));
}

// Counted from the start, the dash begins at 0.15 seconds, the shake comes at 0.35, the way back
// begins at 0.55 and the flags clear at 0.95.
Routine PlayerToken::Lunge(Vec3 targetPos) {
  isAttackingRoutine = true;
  isBigger = true;
  co_await Seconds(kWindUpSeconds);
  // The attack flag makes the token stop short of the target and keeps place_ unchanged.
  MoveTo({targetPos.x, targetPos.y, overHeight}, true, true);
  co_await Seconds(kLungeSeconds);
  if (const auto camera = Find<CameraShake>()) camera->Shake(1);
  co_await Seconds(kImpactSeconds);
  // Its row may have closed ranks meanwhile, so this is not always where it started.
  MoveTo({place_.x, place_.y, normalHeight}, false, true);
  co_await Seconds(kReturnSeconds);
  isBigger = false;
  isAttackingRoutine = false;
}

}  // namespace kv
