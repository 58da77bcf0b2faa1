// Passing the turn, the turn clock, and noticing a side that has gone idle.
#include <limits>

#include "core/analytics/analytic_game_event_manager.h"
#include "core/events/game_event_manager.h"
#include "match/board/board_manager.h"
#include "match/game_manager.h"
#include "match/hand/hand_manager.h"
#include "match/mulligan/mulligan_manager.h"
#include "match/online/network_manager.h"
#include "match/remote_player.h"
#include "match_view/chat/rival_chat.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/ui/image.h"

namespace kv {
namespace {

// Compared with turnNumber before the ending turn is counted, so the rival greets as the third
// turn ends.
constexpr int kGreetingTurn = 2;
constexpr int kIdleTurnLimit = 3;
constexpr float kRefillDelay = 1.5f;
constexpr float kClockTick = 0.1f;
constexpr float kHurryUpSeconds = 2;  // Before the ring starts to drain.
constexpr float kRivalWatchSeconds = 0.3f;
// In seconds, counted from the moment the user finished their own mulligan.
constexpr float kRivalMulliganLimit = 20;
constexpr float kRivalTurnLimit = 1.3f;  // In turn lengths.

// Takes the handle by value, so the routine keeps its own copy across the wait.
Routine RefillSoon(Handle<HandManager> hand) {
  co_await Seconds(kRefillDelay);
  co_await hand->DrawOneCard();
}

}  // namespace

bool GameManager::IsPlayerTurn(Handle<Player> p) const {
  if (gameEnded) return false;
  // The sign of turn names the side, which is why ChangeTurn only has to negate it.
  return (turn < 0 && p == remotePlayer) || (turn > 0 && p == userPlayer);
}

bool GameManager::IsFirstTurnOfHalf() const {
  constexpr int kFirstTurnOfSecondHalf = 15;
  return turn == 1 || turn == kFirstTurnOfSecondHalf;
}

void GameManager::EndTurn() {
  if (gameEnded) return;
  if (turnNumber == kGreetingTurn) StartRoutine(Greet());
  const bool fromRival = netManager->endTurnRemote;
  if (!MayEndTurn(fromRival)) return;
  // Listeners run while the turn is being passed. A request to end the turn that comes from one of
  // them is refused by MayEndTurn, so the turn cannot pass twice.
  endingTurn = true;
  // A failing listener must not leave every later turn unable to end.
  Guarded("Ending a turn", [&] { FinishTurn(fromRival); });
  endingTurn = false;
}

bool GameManager::MayEndTurn(bool fromRival) const {
  if (endingTurn || isMulliganInProgress || !handManager->isFirstDrawDone || !gameStarted) {
    return false;
  }
  // Each side can end only its own turn, so a late or repeated message from the rival does nothing
  // during the user's turn. A play in progress holds back the user alone.
  return fromRival ? IsPlayerTurn(remotePlayer) : IsUserTurn() && !isPlayInProgress;
}

void GameManager::FinishTurn(bool fromRival) {
  // Must run before PassTurn, while turn still names the side whose turn is ending. The third idle
  // turn can end the match in here, hence the check that follows.
  CheckIfTurnAFK();
  if (gameEnded) return;
  PassTurn();
  // After the last turn of a half there is no next turn to begin: no clock restarts and nothing is
  // outlined.
  if (!ShouldEndGame() && !ShouldStartSecondHalf()) BeginTurn();
  // Only a turn ended on this side is reported. Echoing the rival's own message would tell it
  // something it already knows.
  if (!fromRival) netManager->SendTurnEndedEv();
  if (ShouldStartSecondHalf()) StartSecondHalf();
  if (ShouldEndGame()) EndGame();
  // Lets StartCountdownWhenDue start a countdown again for the next turn.
  finalseconds = false;
}

void GameManager::PassTurn() {
  // A skill still waiting belongs to the turn that is ending, so it takes effect before the count
  // and the side change.
  ApplyPendingSkill();
  ++turnNumber;
  // Read before ChangeTurn and kept, because the turns left and the event both concern the side
  // that is finishing. The event carries the count with this turn included.
  const bool isUsers = IsUserTurn();
  --(isUsers ? userTurnsLeft : remoteTurnsLeft);
  GameEventManager::EndTurnEvent(isUsers ? *userPlayer : *remotePlayer, turnNumber);
  ChangeTurn();
}

void GameManager::BeginTurn() {
  OutlinePlayersAndCards();
  // Real time, so the turn goes on running while the game is paused or in the background.
  turnTimeStartedAt = Time::RealNow();
  board->OutlineTokensAbleToAttack();
}

void GameManager::OutlinePlayersAndCards() {
  if (turnNumber == TurnsPerHalf()) return;
  handManager->DisableOutline();
  if (turn > 0) {
    userPlayer->IncreaseMaxMana();
    handManager->OutlinePlayableCards();
    board->SetCanAttackToPlayerTokens();
  } else {
    // The hand is refilled during the rival's turn, after a short delay, so the card is there when
    // the user's turn comes.
    StartRoutine(RefillSoon(handManager));
  }
}

Routine GameManager::Greet() {
  co_await Seconds(static_cast<float>(Random::Range(1, 3)));
  Remark(Chat::greetings);
}

void GameManager::Remark(int reply) const {
  if (habla && RivalChat::instance) RivalChat::instance->ShowReplyRival(reply);
}

// Goes below zero once the turn is overdue. With a turn of 30 seconds begun at 100, the answer at
// 133 is -3, where GetRemainingTime gives 0.
float GameManager::GetTrueRemainingTime() const {
  return turnTimeStartedAt + turnTime - Time::RealNow();
}

float GameManager::GetRemainingTime() const {
  return std::max(GetTrueRemainingTime(), 0.0f);
}

float GameManager::GetRemainingTimePercent() const {
  return GetRemainingTime() > 0 ? GetRemainingTime() / turnTime : 0;
}

// The rival's turn is only counted down here; its own device ends it.
Routine GameManager::CheckTurnTimeout() {
  while (true) {
    StartCountdownWhenDue();
    co_await Seconds(kClockTick);
    // Uses the unclamped time, so a turn that ran out during a play is still caught on the first
    // pass after it. The conditions mirror reasons for which EndTurn would refuse.
    const bool timedOut = IsUserTurn() && GetTrueRemainingTime() <= 0 && !isPlayInProgress &&
                          !isMulliganInProgress && !endingTurn;
    if (timedOut) TurnDidTimeout();
    // After a timeout the loop rests a full second. If EndTurn refused, the next attempt comes
    // then, not at every tick.
    co_await Seconds(timedOut ? 1 : kClockTick);
    // Stamped on every pass, so after a stay in the background it still holds the last moment at
    // which the loop was running.
    timeWhenBackgroundStarted = Time::RealNow();
  }
}

void GameManager::TurnDidTimeout() {
  // CheckIfTurnAFK reads this inside EndTurn, so it has to be set before that call.
  turnDidTimeout = true;
  GameEventManager::TurnTimeoutEvent();
  AnalyticGameEventManager::MovementTimeoutEvent();
  finalseconds = false;
  EndTurn();
}

void GameManager::StartCountdownWhenDue() {
  if (gameEnded || finalseconds || isMulliganInProgress) return;
  // With animTime at 8 the countdown is due once 10 seconds are left: 2 of warning, then 8 for the
  // ring.
  if (GetRemainingTime() > animTime + kHurryUpSeconds) return;
  // The caller comes by several times a second; this keeps it to one countdown until FinishTurn
  // clears the flag.
  finalseconds = true;
  progressAnim = 0;
  if (IsUserTurn()) {
    TimeAnim->SetActive(true);
    timeoutUserRoutine_ = StartRoutine(timeCountDownUser());
  } else {
    timeoutRivalRoutine = StartRoutine(timeCountDownRival());
  }
}

Routine GameManager::timeCountDownUser() {
  GameEventManager::HurryUpEvent();
  co_await CountDown(countDownUser);
}

Routine GameManager::timeCountDownRival() {
  co_await CountDown(countDownRival);
}

Routine GameManager::CountDown(Handle<Image> ring) {
  co_await Seconds(kHurryUpSeconds);
  TimeAnim->SetActive(false);
  while (progressAnim < animTime) {
    // At the default speeds the colour factor reaches 1 after 5 seconds and the fill factor after
    // about 6.7, both within the 8 seconds of animTime. The lines after the loop set the final
    // state exactly.
    ring->color = Lerp(OrangeColor, RedColor, progressAnim * animSpeedColor);
    ring->fillAmount = Lerp(1.0f, 0.0f, progressAnim * animSpeed);
    co_await NextFrame();
    progressAnim += Time::Delta();
  }
  ring->color = RedColor;
  ring->fillAmount = 0;
}

void GameManager::CancelTimeAnim() {
  timeoutUserRoutine_.Stop();
  timeoutRivalRoutine.Stop();
  // The loop in CountDown runs on this shared field, so the largest float puts it past its end.
  progressAnim = std::numeric_limits<float>::max();
  if (TimeAnim) TimeAnim->SetActive(false);
  for (const Handle<Image>& ring : {countDownUser, countDownRival}) {
    if (ring) ring->fillAmount = 0;
  }
}

void GameManager::CheckIfTurnAFK() {
  if (!IsUserTurn()) return;
  // Running out of time is not enough: a user who played a card and then let the clock expire is
  // still present.
  const bool wasIdle = turnDidTimeout && !didActionThisTurn;
  turnDidTimeout = false;
  didActionThisTurn = false;
  // Only idle turns in a row count. Idle, idle, active, idle gives 1, 2, 0, 1, while three idle
  // ones reach the limit.
  numTurnsTimeout = wasIdle ? numTurnsTimeout + 1 : 0;
  if (numTurnsTimeout >= kIdleTurnLimit) ReceivedAFKSignal();
}

void GameManager::ReceivedAFKSignal() {
  LogInfo("Received afk signal");
  // Set before ConnectionLost, and from then on RivalDisconnected ignores reports about the rival.
  receivedAfkSignal = true;
  ConnectionLost();
}

void GameManager::CheckRivalAFK() {
  StartRoutine(CheckRivalAFKRoutine());
}

Routine GameManager::CheckRivalAFKRoutine() {
  while (!gameEnded && !isBotGame && !userDisconnected) {
    // At half time the turn clock is stale, and before play it means nothing, so the rival is not
    // measured by it then. The mulligan has its own limit.
    const bool rivalIsDue = gameStarted && !isHalfTime_ && IsPlayerTurn(remotePlayer);
    if ((rivalIsDue || isMulliganInProgress) && IsAFKTooLong()) {
      RivalAFKEndGame();
      co_return;
    }
    co_await Seconds(kRivalWatchSeconds);
  }
}

bool GameManager::IsAFKTooLong() const {
  const float now = Time::RealNow();
  // The rival gets 1.3 turn lengths, because its own device ends its turn and the message needs
  // time to arrive. A 30-second turn is given up after 39 seconds.
  if (!isMulliganInProgress) return now - turnTimeStartedAt > turnTime * kRivalTurnLimit;
  // The rival is not held to the limit until the user has finished too, since the time is measured
  // from the user's end.
  const bool tooLong =
      !mul->isRivalEnded && mul->isUserEnded && now - mul->timeMulliganEnded > kRivalMulliganLimit;
  if (tooLong) LogInfo("Rival's mulligan took too long");
  return tooLong;
}

void GameManager::RivalAFKEndGame() {
  LogInfo("RIVAL AFK");
  // Sent first, because RivalDisconnected may leave the room and the message could no longer reach
  // the rival.
  netManager->SendRivalAFKEv();
  RivalDisconnected();
}

}  // namespace kv
