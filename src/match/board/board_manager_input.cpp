// Turning touches into attacks: pressing a token, aiming, letting go.
#include "core/events/game_event_manager.h"
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/hand/hand_manager.h"
#include "match/match_pointer.h"
#include "match_view/effects/cube_pool_manager.h"
#include "platform/base/log.h"
#include "platform/input/input.h"

namespace kv {
namespace {

constexpr float kArrowHeadDepth = 80;
// The head points as if the arrow came down on it from this far above the pitch.
constexpr float kArrowRise = 55;

}  // namespace

// A covered press is noted when the pointer goes down and holds until the next press, so sliding
// off the cover does not start aiming. The press is handled before the release, so in a frame that
// has both, the targets are brought up to date before HandleRelease reads and clears them.
void BoardManager::OnUpdate() {
  if (!gameManager->gameStarted || gameManager->IsHalfTime()) return;
  if (Input::PointerWentDown()) pressIsCovered_ = IsPointerCovered();
  const Hits hits = CollidersUnderPointer();
  // The finger that lets go of a card or a skill over a token has not pressed that token.
  const bool handLetGo = handHasPointer_ && Input::PointerWentUp();
  // Updated only after handLetGo has read it, so that handLetGo sees the state of the frame
  // before. The other way round, a card already let go by now would go unnoticed.
  handHasPointer_ = HandManager::isDraggingCard || tokenSkillToSelect;
  if (!tokenSkillToSelect && !handLetGo && IsMouseDown(hits)) HandlePress(hits);
  // wasMouseUp counts as a release until HandleRelease resets it.
  const bool isReleased = Input::PointerWentUp() || wasMouseUp;
  if (!tokenSkillToSelect && isReleased && gameManager->IsUserTurn()) HandleRelease(hits);
  if (tokenSkillToSelect) DrawArrow(false);
}

bool BoardManager::IsMouseDown(const Hits& hits) const {
  // With no collider under the pointer HandlePress is not run, so the attacker and the target stay
  // as they were.
  return !hits.empty() && !pressIsCovered_ && (Input::HasTouch() || isMouseDown);
}

// Runs in each frame of a press, not just the first. Outside the user's turn only the check for a
// pressed enemy token is left.
void BoardManager::HandlePress(const Hits& hits) {
  const bool isUserTurn = gameManager->IsUserTurn();
  if (isUserTurn) {
    SetPlayersToUninportant(false);
    isMouseDown = true;
    // Must come before CheckTokenSelected: both paint the same outline object, and PointAtKeeper
    // has to put its selected colour over the targetable one.
    OutlineKeeperCanBeAttacked();
    if (!CheckTokenSelected(hits)) selectedCell = nullptr;
  }
  if (!selectedToken) CheckEnemyTokenSelected(hits);
  if (!isUserTurn) return;
  OutlineTokensCanBeAttacked();
  // The call above has just repainted the whole rival row as targets, so the chosen defender gets
  // its own outline back here.
  if (secondToken && CanBeAttacked(*secondToken)) secondToken->SetOutline(true);
  if (tokenIsSelected) DrawArrow(true);
}

// Whether a row was reached under the pointer.
bool BoardManager::CheckTokenSelected(const Hits& hits) {
  bool foundRow = false;
  // Ends at the first hit that takes a role. A live token that takes none is passed over without
  // dropping the defender, and the colliders after it still count.
  for (const RayHit& hit : hits) {
    hitPos = hit.point;
    const Handle<PlayerToken> token = hit.object->Get<PlayerToken>();
    if (token && token->IsAlive() && !HandManager::isDraggingCard) {
      if (PointAtToken(*token)) break;
      continue;
    }
    DropDefender();
    if (PointAtKeeper(hit.object->Get<Keeper>())) break;
    if (const Handle<Cell> row = hit.object->Get<Cell>()) {
      selectedCell = row;
      foundRow = true;
    }
  }
  // The attacker's icon foretells the outcome against one defender. DropDefender clears only the
  // defender's icon, so the attacker's goes here.
  if (!secondToken && selectedToken) selectedToken->SetDeathIconActive(false);
  return foundRow;
}

// Whether the token became the attacker or the defender.
bool BoardManager::PointAtToken(PlayerToken& token) {
  if (!token.IsRivals()) {
    // The first token able to attack stays the attacker until ClearSelection, since
    // tokenIsSelected keeps a second one out.
    if (!tokenIsSelected && token.CanAttack()) {
      tokenIsSelected = true;
      token.SetSelected();
      selectedToken = token;
      return true;
    }
    // The dizzy event covers every reason but a spent attack, an attack value of 0 among them.
    // Blocked tokens send nothing.
    if (!selectedToken && !token.CanAttack() && !token.IsBlocked() && !Input::PointerWentUp()) {
      token.IsAttackedThisTurn() ? GameEventManager::CantAttackAlreadyAttackedEvent()
                                 : GameEventManager::CantAttackDizzyEvent();
    }
    return false;
  }
  if (!selectedToken || !CanBeAttacked(token)) return false;
  // A quick finger goes from one target to the next without touching the grass between them.
  if (secondToken != &token) DropDefender();
  // Together with the DropDefender that precedes PointAtKeeper, this keeps the aim on one target
  // at a time.
  DropKeeper();
  secondToken = token;
  token.SetSelected();
  SetDeathIcons(*selectedToken, token);
  return true;
}

// Whether the goalkeeper, which may be absent, became the target.
bool BoardManager::PointAtKeeper(Handle<Keeper> keeper) {
  // A hit on anything but a goalkeeper takes the aim off the goal.
  if (!keeper) DropKeeper();
  if (!keeper || !keeper->IsRivals() || !selectedToken || !CanAttackKeeper(*selectedToken)) {
    return false;
  }
  selectedKeeper = keeper;
  keeper->SetOutlineActive(true);
  return true;
}

void BoardManager::DropDefender() {
  if (!secondToken) return;
  secondToken->SetDeathIconActive(false);
  secondToken->HideCard();
  secondToken = nullptr;
}

void BoardManager::DropKeeper() {
  if (selectedKeeper) selectedKeeper->SetOutlineActive(false);
  selectedKeeper = nullptr;
}

void BoardManager::CheckEnemyTokenSelected(const Hits& hits) {
  if (HandManager::isDraggingCard || tokenIsSelected) return;
  for (const RayHit& hit : hits) {
    hitPos = hit.point;
    const Handle<PlayerToken> token = hit.object->Get<PlayerToken>();
    // While the owner of the rival row is on turn, tokens of either side send the event.
    if (token && (token->IsRivals() || gameManager->IsPlayerTurn(rivalCell->owner))) {
      return GameEventManager::EnemyTokenPressedEvent(*token);
    }
  }
}

void BoardManager::HandleRelease(const Hits& hits) {
  wasMouseUp = false;
  // Needs the handles that ClearSelection empties, so it comes first.
  ShrinkAimedTokens();
  if (tokenIsSelected && selectedToken && !CheckForFightAgainstPlayer(hits)) {
    CheckForFightAgainstKeeper(hits);
  }
  ClearSelection();
  // Takes effect at once, whereas the refresh started by ClearSelection waits for the end of the
  // frame.
  OutlineTokensAbleToAttack();
  SetPlayersToUninportant(false);
}

void BoardManager::ShrinkAimedTokens() {
  for (const Handle<PlayerToken>& token : {selectedToken, secondToken}) {
    if (!token) continue;
    token->HideCard();
    token->SetDeathIconActive(false);
  }
}

// Whether it fought. Letting go on a token that could not be chosen tells the user why.
bool BoardManager::CheckForFightAgainstPlayer(const Hits& hits) {
  // HandleRelease has already made sure that there is an attacker. The search below relies on that
  // too when it reads selectedToken.
  if (secondToken && !gameManager->isPlayInProgress) {
    Fight(selectedToken, secondToken, true);
    return true;
  }
  for (const RayHit& hit : hits) {
    // A failure on one hit is logged and the search goes on with the next.
    try {
      const Handle<PlayerToken> token = hit.object->Get<PlayerToken>();
      if (!token || !token->IsRivals()) continue;
      if (!token->IsBlocked() && !selectedToken->IsBlocked()) {
        GameEventManager::CantAttackTauntEvent();
      }
      break;
    } catch (const std::exception& failure) {
      LogError("Caught Error: {}", failure.what());
    }
  }
  return false;
}

void BoardManager::CheckForFightAgainstKeeper(const Hits& hits) {
  if (selectedKeeper && !gameManager->isPlayInProgress) {
    selectedKeeper->SetOutlineActive(false);
    gameManager->StrikeKeeper(*selectedKeeper, *selectedToken);
    return gameManager->AttackKeeper(selectedToken);
  }
  for (const RayHit& hit : hits) {
    const Handle<Keeper> keeper = hit.object->Get<Keeper>();
    if (!keeper || !keeper->IsRivals()) continue;
    if (!keeper->IsBlocked() && !selectedToken->IsBlocked()) {
      GameEventManager::CantAttackTauntEvent();
    }
    return;
  }
}

// Gives up an attack or a choice of target without carrying it out.
void BoardManager::StopAiming() {
  if (tokenIsSelected) ShrinkAimedTokens();
  EndSkillChoice();
  ClearSelection();
}

// The way back to rest after a release or a cancelled aim. The outlines are worked out at the end
// of the frame, when the handles emptied here show that nobody is aiming.
void BoardManager::ClearSelection() {
  isMouseDown = false;
  tokenIsSelected = false;
  selectedToken = secondToken = nullptr;
  DropKeeper();
  RefreshOutlines();
  arrowManager->Stop();
  targetHead->SetActive(false);
  skillDarkBg->SetActive(false);
}

void BoardManager::DrawArrow(bool showHead) {
  if (!selectedToken) return;
  const Vec3 pointer = Camera::Main().ScreenToWorld(Input::PointerPosition(), kStageDepth);
  SetLineRendererPositions(selectedToken->Position(), pointer, showHead);
}

void BoardManager::SetLineRendererPositions(Vec3 from, Vec3 to, bool activate) {
  // False does not hide the head, it only leaves its visibility alone. ClearSelection is what
  // hides it.
  if (activate) targetHead->SetActive(true);
  targetHead->SetPosition({to.x, to.y, kArrowHeadDepth});
  arrowManager->initial = {from.x, from.y, kStageDepth};
  arrowManager->final = targetHead;
  arrowManager->Init();
  // Read after the head has been moved, so it belongs to the new place. Its depth part is
  // kStageDepth - 55 - 80, that is kStageDepth - 135.
  const Vec3 backwards = arrowManager->initial - Vec3(0, 0, kArrowRise) - targetHead->Position();
  // A zero vector gives no direction to look in, so the head then keeps its last rotation.
  if (backwards != Vec3(0)) targetHead->SetRotation(LookRotation(backwards, {0, 0, -1}));
}

}  // namespace kv
