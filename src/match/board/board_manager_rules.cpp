// Who may attack whom, fights, and questions about the rows.
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/hand/card_magic.h"
#include "match/sides/player.h"

namespace kv {
namespace {

// Until the attacker's lunge has landed.
constexpr float kFightRedrawDelay = 0.5f;

// A taunter that is dead but still in its row goes on shielding the tokens, though not the goal.
bool IsOpenToAttack(const PlayerToken& token, const Cell& row) {
  const auto taunts = [](const auto& other) { return other->IsTaunt(); };
  // In a row with one taunter and two other tokens only the taunter is open. With two taunters,
  // either one is.
  return token.IsAlive() && (token.IsTaunt() || std::ranges::none_of(row.PresentTokens(), taunts));
}

bool IsGoalOpen(const Cell& row) {
  const auto guards = [](const auto& token) { return token->IsAlive() && token->IsTaunt(); };
  return std::ranges::none_of(row.PresentTokens(), guards);
}

}  // namespace

bool BoardManager::CanBeAttacked(const PlayerToken& token) const {
  // Looks for taunters in the rival row whatever side the token is on, so it is meant for rival
  // tokens. PointAtToken checks the side first.
  return !token.IsBlocked() && IsOpenToAttack(token, *rivalCell);
}

bool BoardManager::CanAttackKeeper(const PlayerToken& token) const {
  // Here the token is the attacker. One of the user's cannot strike a blocked rival goalkeeper.
  if (!token.IsRivals() && gameManager->remoteKeeper->IsBlocked()) return false;
  return !token.IsBlocked() && IsGoalOpen(*rivalCell);
}

bool BoardManager::CanBeAttackedByBot(const PlayerToken& token) const {
  return IsOpenToAttack(token, *userCell);
}

bool BoardManager::CanAttackKeeperBot() const {
  return IsGoalOpen(*userCell);
}

bool BoardManager::CanMakeAMove() const {
  const auto canAttack = [](const auto& token) { return token->CanAttack(); };
  return gameManager->IsUserTurn() && std::ranges::any_of(userCell->PresentTokens(), canAttack);
}

void BoardManager::SetCanAttackToPlayerTokens() {
  for (const auto& token : userCell->PresentTokens()) token->SetCanAttack(true);
}

void BoardManager::Fight(Handle<PlayerToken> attacker, Handle<PlayerToken> defender,
                         bool sendEvent) {
  // Either handle may be null, and then nothing happens at all.
  if (!attacker || !defender) return;
  // Both blows land, even when the first one kills. An attacker with 3 attack and 2 defense
  // against a defender with 2 and 4 ends at 0 defense, the defender at 1.
  attacker->TakeDamage(defender->data->attack);
  defender->TakeDamage(attacker->data->attack);
  attacker->AnimateAttack(defender->Position());
  for (const Handle<PlayerToken>& token : {attacker, defender}) {
    // This redraw is also what starts a death, so a beaten token stays in its row, with no defense
    // left, until the delay is over.
    After(kFightRedrawDelay, Bind(token, &PlayerToken::UpdateInterfaceData));
  }
  if (sendEvent && gameManager) gameManager->Fight(*attacker, *defender);
}

void BoardManager::SetDeathIcons(PlayerToken& attacker, PlayerToken& defender) {
  // Equality counts, because a token at 0 defense is dead: 3 attack against 3 defense shows the
  // icon.
  attacker.SetDeathIconActive(defender.data->attack >= attacker.data->defense);
  defender.SetDeathIconActive(attacker.data->attack >= defender.data->defense);
}

Routine BoardManager::WaitForDeath(Handle<PlayerToken> player) {
  co_await Seconds(1);
  // Checked after the wait and not before it, since the token may have gone during that second.
  if (player) player->Die();
}

Cell& BoardManager::RowOf(const Player& side) const {
  return side.IsRemote() ? *rivalCell : *userCell;
}

TokenRow BoardManager::AllTokens() const {
  // A list of its own, rival tokens first, so callers can go through it while the rows change.
  TokenRow tokens = rivalCell->PresentTokens();
  std::ranges::copy(userCell->PresentTokens(), std::back_inserter(tokens));
  return tokens;
}

Handle<PlayerToken> BoardManager::GetTokenById(int id) const {
  // The rival row is asked first. The result is null when neither row has the id.
  const Handle<PlayerToken> token = rivalCell->GetTokenByID(id);
  return token ? token : userCell->GetTokenByID(id);
}

Handle<PlayerToken> BoardManager::GetTokenByCardDataId(const Player& p, int id) const {
  return RowOf(p).GetTokenByCardDataID(id);
}

bool BoardManager::UserHasPlayerOnField(Handle<Player> u, int id) const {
  return u && GetTokenByCardDataId(*u, id);
}

Handle<PlayerToken> BoardManager::GetRandomTargetForMagic(const CardMagic& card) const {
  // Chance plays no part: the first token in row order that the card accepts is returned, or null
  // if there is none.
  for (const auto& token : rivalCell->PresentTokens()) {
    if (card.CanTarget(token)) return token;
  }
  return nullptr;
}

void BoardManager::ResetAllPositionsAllCells() {
  for (const Handle<Cell>& row : {userCell, rivalCell}) {
    // The count and the entries have to be emptied together, as the row places newcomers by the
    // one and stores them by the other. The token objects are not destroyed here.
    row->ResetAllPositions();
    row->ClearAllTokens();
  }
}

}  // namespace kv
