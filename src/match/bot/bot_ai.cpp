// The computer opponent's turn.
#include "match/bot/bot_ai.h"

#include "core/cards/collection_manager.h"
#include "core/events/game_event_manager.h"
#include "core/user/user.h"
#include "match/board/board_manager.h"
#include "match/board/player_token.h"
#include "match/game_manager.h"
#include "match/hand/hand_manager.h"
#include "match/online/network_manager.h"
#include "match/remote_player.h"
#include "match/replay/game_recorder.h"
#include "match/skills/skill.h"
#include "protocol/match_timing.h"

namespace kv {
namespace {

// Long enough for the dead of one fight to have left their rows before the next move.
constexpr float kShortestPause = protocol::kShortestComputerPauseSeconds;
constexpr float kSkillDelay = 0.4f;
constexpr int kStartingDivision = 9;
constexpr int kLeadThatProvokes = 2;

}  // namespace

void BotAI::OnEnable() {
  Listen(GameEventManager::EndTurn, &BotAI::OnTurnEnd);
  Listen(GameEventManager::GameStart, &BotAI::OnGameStart);
  Listen(GameEventManager::MulliganEnded, &BotAI::OnMulliganEnded);
}

void BotAI::OnStart() {
  // The scene may lengthen the pause but cannot bring it below the shortest one.
  timeBetweenPlays = std::max(timeBetweenPlays, kShortestPause);
  cm = CollectionManager::instance;
  bm = Find<BoardManager>();
  hm = Find<HandManager>();
  gm = Find<GameManager>();
  net = Find<NetworkManager>();
}

void BotAI::OnMulliganEnded() {
  if (gm->isBotGame) OnGameStart();
}

void BotAI::OnGameStart() {
  if (gm->isBotGame) RemoveAllCardsFromHand();
  // When the computer has the first turn, no user turn has ended to set it off, so one is reported
  // here by hand.
  if (!gm->IsUserTurn()) OnTurnEnd(*gm->userPlayer, gm->turnNumber);
}

// The start of a half is announced twice, so a new turn replaces one that is still waiting to
// begin.
void BotAI::OnTurnEnd(Player& player, int /*turnNumber*/) {
  // Only the end of the user's turn starts the computer's; its own turn end, a mulligan and the
  // coming second half do not.
  if (player.IsRemote() || gm->isMulliganInProgress || gm->ShouldStartSecondHalf()) return;
  turn_.Stop();
  phase_.Stop();
  // A phase stopped midway never reaches the line that clears this flag.
  makingPlays = false;
  turn_ = StartRoutine(PlayTurn(player));
}

bool BotAI::CanPlay() const {
  return gm->isBotGame && !gm->isMulliganInProgress && !gm->IsHalfTime() &&
         gm->IsPlayerTurn(gm->remotePlayer);
}

Routine BotAI::PlayTurn(Handle<Player> player) {
  // Cards and attacks alternate twice, so the second round can use whatever the first has changed
  // on the board.
  static constexpr std::array kPhases{&BotAI::MakeCardPlays, &BotAI::MakeAttacks,
                                      &BotAI::MakeCardPlays, &BotAI::MakeAttacks};
  co_await Seconds(timeBetweenPlays);
  if (!CanPlay()) co_return;
  // Set once a turn, so both card phases spend from the same budget.
  mana = player->GetMaxMana();
  if (cardsinHand.empty()) RefillHands();
  ResetCanAttack();
  for (const auto phase : kPhases) {
    if (CanPlay()) co_await RunPhase(phase);
  }
  co_await Seconds(timeBetweenPlays);
  if (!CanPlay()) co_return;
  RefillHands();
  EndTurn();
}

// A phase that fails ends alone, and the turn goes on.
Routine BotAI::RunPhase(Routine (BotAI::*phase)()) {
  phase_ = StartRoutine((this->*phase)());
  co_await Until([this] { return !makingPlays || !phase_.IsRunning(); });
  // A phase that failed leaves the flag set, so it is cleared here for the next one.
  makingPlays = false;
}

void BotAI::ResetCanAttack() {
  for (const auto& token : bm->rivalCell->PresentTokens()) token->SetCanAttack(true);
}

void BotAI::EndTurn() {
  // Raised only while the call runs, so a later turn end by the user does not find it set.
  net->endTurnRemote = true;
  gm->EndTurn();
  net->endTurnRemote = false;
}

Routine BotAI::MakeCardPlays() {
  makingPlays = true;
  while (CanPlay()) {
    // Chosen afresh after each play, because mana, hand and board have changed; null means nothing
    // rates above zero.
    const CardRef cd = ChoosePlay();
    if (!cd) break;
    if (cd->isPlayer) {
      gm->RemotelyPlayCard(cd, 0);
    } else {
      PlayMagicCard(cd);
    }
    // Matches by id, since ChoosePlay hands out a copy of a player card. It precedes the waits, so
    // the next choice cannot pick the same card.
    RemoveCardFromHand(cd);
    if (cd->isPlayer && cd->skill) {
      co_await Seconds(kSkillDelay);
      if (CanPlay()) PlaySkill(*cd->skill);
    }
    // With 5 mana, a card costing 3 leaves 2, and cards costing more than that then rate zero.
    mana -= cd->mana;
    co_await Seconds(timeBetweenPlays);
  }
  makingPlays = false;
}

void BotAI::PlayMagicCard(const CardRef& cd) {
  // Rated a second time only to record the target, which ChoosePlay leaves unset while it compares
  // cards. An id of -1 stands for no target.
  RateMagicCardPlay(cd, true);
  gm->RemotelyPlayMagicCard(cd->id, targetForMagic ? targetForMagic->id : -1);
}

void BotAI::PlaySkill(const Skill& s) {
  const Handle<PlayerToken> source = bm->lastPlayedToken;
  // A single target comes first; without one the skill goes to a whole side, or else is applied
  // with no target.
  if (const Handle<PlayerToken> target = GetBestTargetForSkill(s)) {
    s.ApplyEffects(target);
    GameRecorder::SendSkillPlayedEv(s.skillHolder.lock()->id, target->id);
    if (source) s.AnnounceThrow(source->Position(), target->Position());
  } else if (s.TargetsWholeSide()) {
    s.ApplyEffects(s.GetMultipleTargets(*bm, true), source, true);
  } else {
    s.ApplyEffects(*gm, *bm, source, true);
  }
}

Routine BotAI::MakeAttacks() {
  return Attack(User::userDivision >= kStartingDivision);
}

Routine BotAI::Attack(bool holdsBack) {
  makingPlays = true;
  while (CanPlay() && DoAttackMovement()) {
    // Checked after an attack has been made, so each phase gets at least one if there is one to
    // make. At 1-0 for the user the phase ends there; at 2-0 it goes on.
    if (holdsBack && gm->userPlayer->score - gm->remotePlayer->score < kLeadThatProvokes) break;
    co_await Seconds(timeBetweenPlays);
  }
  makingPlays = false;
}

}  // namespace kv
