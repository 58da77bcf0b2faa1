// Booking the user's moves, and carrying out the rival's.
#include "core/events/game_event_manager.h"
#include "match/board/board_manager.h"
#include "match/board/keeper.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/hand/card_magic.h"
#include "match/hand/hand_manager.h"
#include "match/online/network_manager.h"
#include "match/remote_player.h"
#include "match/replay/game_recorder.h"

namespace kv {
namespace {

// A skill's message can arrive before the card that carries it.
constexpr float kRemoteSkillDelay = 0.5f;
// Until the attacker's lunge has landed.
constexpr float kKeeperRedrawDelay = 0.4f;
// How long one play holds back the end of the user's turn.
constexpr float kPlaySeconds = 0.7f;

}  // namespace

void GameManager::PlayCard(Card& card, Handle<Cell> cell, Handle<PlayerToken> target) {
  // Tells CheckIfTurnAFK that the user is present, so this turn does not count as idle even if the
  // clock runs it out.
  didActionThisTurn = true;
  BookCard(card, cell, target);
  // A card of the other side is booked in the same way but not sent, since the message reports the
  // user's own moves.
  if (card.owner == userPlayer) netManager->SendCardPlayedEv(card, cell, target);
}

void GameManager::BookCard(Card& card, Handle<Cell> cell, Handle<PlayerToken> target) {
  // The mana is paid before the event goes out, so listeners that read it see what is left.
  card.owner->SetCurrentMana(card.owner->GetCurrentMana() - card.GetManaCost());
  GameEventManager::PlayCardEvent(card, cell, target, false);
  // A magic card is used up by being played, so it is counted and leaves the hand here. Other
  // cards are not destroyed by this method.
  if (Object::IsA<CardMagic>(card)) {
    handManager->RegisterUsedMagic(card.data->id);
    handManager->DestroyCard(card);
  }
  if (card.owner == userPlayer) handManager->RegisterUsedCard(card.data->id);
}

// Neither mana nor an attack is charged for a skill at this point; the move only has to reach the
// other device.
void GameManager::PlaySkill(const CardRef& skillHolder, Handle<PlayerToken> target) {
  netManager->SendSkillPlayedEv(skillHolder, target);
}

void GameManager::Fight(PlayerToken& attacker, PlayerToken& defender) {
  didActionThisTurn = true;
  BookFight(attacker, defender);
  netManager->SendAttackEv(attacker, defender);
}

// Only the attacker pays with its attack. Damage is not dealt here, because the board has already
// fought this out.
void GameManager::BookFight(PlayerToken& attacker, PlayerToken& defender) {
  attacker.SpendAttack();
  GameEventManager::AttackPlayerEvent(attacker, defender);
}

void GameManager::AttackKeeper(Handle<PlayerToken> token) {
  BookKeeperAttack(*token);
  netManager->SendAttackKeeperEv(*token);
}

// The target is fixed: the moves booked here are the user's, so the goalkeeper is the rival's.
void GameManager::BookKeeperAttack(PlayerToken& token) {
  token.SpendAttack();
  GameEventManager::AttackKeeperEvent(token, *remoteKeeper);
}

void GameManager::RemotelyPlayCard(const CardRef& cd, int tablePosition) {
  // The card that carries the waiting skill must reach the table before the skill takes effect, so
  // it does not trigger it. With a skill of card 12 waiting, card 12 leaves it waiting, while card
  // 30 has it applied first.
  if (pendingSkill_ && pendingSkill_->cardId != cd->id) ApplyPendingSkill();
  remotePlayer->PlayCardRemotely(cd, tablePosition);
  GameRecorder::SendTokenCardPlayedEv(cd, nullptr, nullptr);
}

void GameManager::RemotelyPlayMagicCard(int cardID, int targetId) {
  ApplyPendingSkill();
  remotePlayer->PlayCardMagicRemotely(cardID, targetId);
  GameRecorder::SendMagicCardPlayedEv(cardID, targetId);
}

void GameManager::RemotelyPlaySkill(int cardID, int targetId) {
  // There is room for one waiting skill, so an earlier one takes effect before the new one
  // replaces it.
  ApplyPendingSkill();
  GameRecorder::SendSkillPlayedEv(cardID, targetId);
  pendingSkill_ = {cardID, targetId,
                   After(kRemoteSkillDelay, Bind(this, &GameManager::ApplyPendingSkill))};
}

// Each later move calls this first. After a stall or a stay in the background, moves come all at
// once, and one that overtook the skill would leave the two boards different.
void GameManager::ApplyPendingSkill() {
  // The slot is emptied before the skill runs, so a nested or repeated call finds nothing and the
  // skill cannot take effect twice.
  auto skill = std::exchange(pendingSkill_, std::nullopt);
  if (!skill) return;
  remotePlayer->PlaySkillRemotely(skill->cardId, skill->targetId);
  // When a later move got here before the delay ran out, the old timer must go. Left running, it
  // would call this method again and could apply the next skill before its own half second is
  // over.
  skill->delay.Stop();
}

void GameManager::AttackFromRemote(int attackerId, int defenderId) {
  if (!board) return;
  // Comes before the tokens are looked up, since a skill can change what stands on the board.
  ApplyPendingSkill();
  // Seen from this device, the attacker stands on the rival's side and the defender on the user's.
  // If either id finds nothing, the move is dropped before any event or record.
  const Handle<PlayerToken> attacker = board->rivalCell->GetTokenByID(attackerId);
  const Handle<PlayerToken> defender = board->userCell->GetTokenByID(defenderId);
  if (!attacker || !defender) return;
  GameEventManager::AttackPlayerEvent(*attacker, *defender);
  board->Fight(attacker, defender, false);
  attacker->SpendAttack();
  GameRecorder::SendAttackEv(attackerId, defenderId);
}

void GameManager::AttackKeeperFromRemote(int attackerId) {
  ApplyPendingSkill();
  const Handle<PlayerToken> attacker = board->rivalCell->GetTokenByID(attackerId);
  if (!attacker) return;
  ShootAt(*userKeeper, *attacker);
  GameRecorder::SendAttackKeeperEv(attackerId);
}

// The counterpart of BookKeeperAttack for attacks that still have to happen: it deals the damage
// as well as spending the attack.
void GameManager::ShootAt(Keeper& keeper, PlayerToken& attacker) {
  GameEventManager::AttackKeeperEvent(attacker, keeper);
  StrikeKeeper(keeper, attacker);
  attacker.SpendAttack();
}

void GameManager::StrikeKeeper(Keeper& keeper, PlayerToken& attacker) {
  // The damage counts at once, but the goalkeeper's display follows 0.4 seconds later, when the
  // lunge lands. Code that reads the keeper in between already sees the new value.
  keeper.ReceiveDamage(attacker.data->attack);
  StartRoutine(UpdateInterfaceRoutine(keeper));
  attacker.AnimateAttack(keeper.Position());
}

Routine GameManager::UpdateInterfaceRoutine(Handle<Keeper> keep) {
  co_await Seconds(kKeeperRedrawDelay);
  keep->UpdateInterfaceData();
}

Routine GameManager::PlayInProgressRoutine() {
  // While this is set, MayEndTurn refuses the user and CheckTurnTimeout does not time the turn
  // out, so a play started in the last moment can finish.
  isPlayInProgress = true;
  co_await Seconds(kPlaySeconds);
  isPlayInProgress = false;
}

}  // namespace kv
