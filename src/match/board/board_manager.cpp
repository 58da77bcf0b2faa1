// Putting cards on the board, and the skills of the user's new tokens.
#include "match/board/board_manager.h"

#include "core/events/game_event_manager.h"
#include "core/transitions/scene_names.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/hand/card_magic.h"
#include "match/hand/hand_manager.h"
#include "match/remote_player.h"
#include "platform/ui/canvas.h"

namespace kv {
namespace {

// Until a new token has landed.
constexpr float kSkillDelay = 0.5f;
// A little longer than kSkillDelay, so that the outlines follow the effects of a skill that needs
// no choice.
constexpr float kSpawnOutlineDelay = 0.55f;

}  // namespace

void BoardManager::OnCreate() {
  // Both flags are static and outlast the scene, so a match left while aiming would otherwise pass
  // them on to the next.
  tokenIsSelected = false;
  tokenSkillToSelect = false;
}

void BoardManager::OnEnable() {
  Listen(GameEventManager::TokenSpawned, &BoardManager::OnTokenSpawned);
  Listen(GameEventManager::TurnTimeout, &BoardManager::OnTurnTimedOut);
  Listen(GameEventManager::EndTurn, &BoardManager::OnTurnEnd);
  Listen(GameEventManager::Goal, &BoardManager::OnGoal);
  Listen(GameEventManager::GameEnd, &BoardManager::StopAiming);
}

void BoardManager::PlayCard(Card& c, Handle<Cell> cell, int tablePosition) {
  if (Object::IsA<CardMagic>(c)) return PlayMagic(c);
  const bool isUsers = !c.owner->IsRemote();
  // The caller's row counts only for a remote card; the user's card goes to its owner's row. This
  // comes before CanPlayCard, which reads selectedCell.
  selectedCell = cell && !isUsers ? *cell : RowOf(*c.owner);
  if (!CanPlayCard(c)) return c.SendBack();
  if (!MakeRoom(*selectedCell)) {
    // The other device did give it an id, and later ids must agree.
    gameManager->GetNextTokenId();
    return;
  }
  PlayerToken& token = SpawnToken(c, tablePosition);
  lastPlayedToken = token;
  gameManager->handManager->DisableOutline();
  if (!isUsers) return;
  CheckIfPlayerHasSkill(c.data);
  gameManager->PlayCard(c, selectedCell, token);
}

bool BoardManager::CanPlayCard(const Card& c) const {
  // Replayed and remote plays are repeated as they come; the row, mana and game state are checked
  // only for the user's own live cards.
  if (IsReplayScene() || c.owner->IsRemote()) return true;
  return selectedCell && selectedCell->isPlayable() && c.HasEnoughMana() &&
         gameManager->IsGameInProgress();
}

// A card sent by the other device can overtake the death that made room for it there.
bool BoardManager::MakeRoom(Cell& row) {
  if (!row.IsFull()) return true;
  for (const auto& token : row.PresentTokens()) {
    // A dead token may still hold its place, so it is brought up to date now and the row is asked
    // again.
    if (!token->IsAlive()) token->UpdateInterfaceData();
  }
  return !row.IsFull();
}

// The card has applied its skill already.
void BoardManager::PlayMagic(Card& c) {
  HandManager& hand = *gameManager->handManager;
  hand.DisableOutline();
  const Handle<PlayerToken> target = hand.secondTokenSelected;
  if (!c.owner->IsRemote()) gameManager->PlayCard(c, selectedCell, target);
  if (target) {
    target->SetOutline(false);
    target->HideCard();
  }
  OutlineTokensAbleToAttack();
}

const Template& BoardManager::getCorrectPrefab(const Player& p) const {
  return p.IsRemote() ? tokenEnemyPrefab : tokenPrefab;
}

PlayerToken& BoardManager::SpawnToken(Card& c, int tablePosition) {
  Object& object = Instantiate(getCorrectPrefab(*c.owner));
  object.SetPosition(initialPlayPosition->Position());
  Cell& row = *selectedCell;
  // For the user's card, -1 leaves the place to the row; a remote card brings its own position.
  const Vec3 place = row.GetCardPosition(c.owner->IsRemote() ? tablePosition : -1);
  // It drops onto the pitch from the camera.
  object.SetPosition({place.x, place.y, 0});
  SetPlayersToUninportant(false);

  PlayerToken& token = *object.Get<PlayerToken>();
  token.Init(c.data, *c.owner);
  // Ids follow the order of spawning, so one must be taken for each card, also for one that finds
  // no room in PlayCard.
  token.id = gameManager->GetNextTokenId();
  StartRoutine(row.makeMoves(false));
  token.MoveTo(place, false, true);
  token.SetCell(row);
  row.setPlayerToken(token);
  // Read back from the place, because the argument is -1 for the user's cards.
  token.SetTablePosition(row.GetTablePositionByPosition(place));
  c.owner->DestroyCard(c);
  // Comes last: OnTokenSpawned reads the token's side and skill, so the token must be set up and
  // in its row by then.
  GameEventManager::SpawnTokenEvent(token, place);
  return token;
}

void BoardManager::OnTokenSpawned(PlayerToken& token, Vec3 /*spawnPos*/) {
  if (!token.IsRivals() && !IsReplayScene()) {
    selectedToken = token;
    skillToTarget = token.GetSkill();
    if (skillToTarget) ResolveSkillOf(token);
  }
  if (gameManager->IsUserTurn()) {
    After(kSpawnOutlineDelay, Bind(this, &BoardManager::OutlineTokensAbleToAttack));
  }
}

// A skill that needs a token when there is none to choose is lost.
void BoardManager::ResolveSkillOf(PlayerToken& token) {
  // Three outcomes: with a possible target the user is asked; with none the skill is dropped
  // below; a skill that needs no choice is applied after a delay and booked at once.
  if (token.HasSkillToTarget() && SkillNeedsUserToSelectTarget(*skillToTarget)) {
    skillChoice_ = StartRoutine(ActivateSkillTargetSelection(token));
    return;
  }
  // Emptied at once so that no skill seems to await a target; the local pointer keeps it alive for
  // the routine.
  const std::shared_ptr<Skill> skill = std::exchange(skillToTarget, nullptr);
  selectedToken = nullptr;
  if (token.HasSkillToTarget()) return;
  StartRoutine(ApplyEffectsRoutine(token, skill));
  const bool isOnItself = skill->target == TargetType::Self;
  gameManager->PlaySkill(skill->skillHolder.lock(), isOnItself ? &token : nullptr);
}

Routine BoardManager::ApplyEffectsRoutine(Handle<PlayerToken> token, std::shared_ptr<Skill> s) {
  co_await Seconds(kSkillDelay);
  s->ApplyEffects(*gameManager, *this, token, false);
}

bool BoardManager::SkillNeedsUserToSelectTarget(const Skill& skill) const {
  return std::ranges::any_of(AllTokens(), [&](const auto& token) {
    // The new token cannot be its own target, so selectedToken must be set before this is asked.
    // Alone on the board, it yields false.
    return token != selectedToken && skill.CanTarget(token);
  });
}

Routine BoardManager::ActivateSkillTargetSelection(Handle<PlayerToken> token) {
  // Raised before the wait, so that a turn ending within that half second still settles the skill.
  tokenSkillToSelect = true;
  co_await Seconds(kSkillDelay);
  canv->sortingOrder = kDarkLayerOrder;
  skillDarkBg->SetActive(true);
  selectedToken = token;
  DrawArrow(true);
  OutlineTokensTargetableBySkill(skillToTarget);
}

void BoardManager::PlaySkill(Handle<PlayerToken> target) {
  // The target is empty when the turn ran out with no valid one; the throw is not announced then,
  // but the skill is still booked and ended.
  if (target) AnnounceAwaitingSkill(target->Position());
  skillToTarget->ApplyEffects(target);
  gameManager->PlaySkill(skillToTarget->skillHolder.lock(), target);
  EndSkillChoice();
  wasMouseUp = true;
}

void BoardManager::PlaySkill(Keeper& keeper) {
  AnnounceAwaitingSkill(keeper.Position());
  skillToTarget->ApplyEffects(Handle(keeper));
  // A keeper is no token, so the controller gets an empty target.
  if (gameManager->IsUserTurn()) gameManager->PlaySkill(skillToTarget->skillHolder.lock(), nullptr);
  EndSkillChoice();
}

void BoardManager::AnnounceAwaitingSkill(Vec3 target) const {
  if (!selectedToken) return;
  skillToTarget->AnnounceThrow(selectedToken->Position(), target);
  GameEventManager::PlayerSkillPlayedEvent(*skillToTarget);
}

void BoardManager::EndSkillChoice() {
  // A routine still in its delay would otherwise bring up the dark layer and outline targets for a
  // skill already cleared.
  skillChoice_.Stop();
  skillToTarget = nullptr;
  tokenSkillToSelect = false;
}

Handle<PlayerToken> BoardManager::GetValidTargetForSkill() const {
  if (!skillToTarget || !skillToTarget->NeedsChosenToken()) return nullptr;
  const bool isFriendly = skillToTarget->target == TargetType::Friendly;
  // The first fitting token in row order wins: from the user's row for a friendly skill, else from
  // the rival's.
  for (const auto& token : isFriendly ? GetUserTokens() : GetRivalTokens()) {
    if (skillToTarget->CanApplyAnyEffect(token)) return token;
  }
  return nullptr;
}

void BoardManager::OnTurnTimedOut() {
  // PlaySkill lowers the flag, so when the end of the turn follows a time-out, the skill is not
  // played twice.
  if (selectedToken && tokenSkillToSelect) PlaySkill(GetValidTargetForSkill());
  StopAiming();
}

void BoardManager::OnTurnEnd() {
  SetPlayersToUninportant(true);
  OnTurnTimedOut();
}

}  // namespace kv
