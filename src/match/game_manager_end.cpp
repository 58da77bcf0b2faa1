// Half time, and every way in which a match can end.
#include "core/analytics/analytic_game_event_manager.h"
#include "core/events/game_event_manager.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "integrations/ads/video_ads_kvq.h"
#include "match/board/board_manager.h"
#include "match/bot/bot_ai.h"
#include "match/game_manager.h"
#include "match/game_services.h"
#include "match/hand/hand_manager.h"
#include "match/mulligan/mulligan_manager.h"
#include "match/online/network_manager.h"
#include "match/remote_player.h"
#include "match_view/chat/rival_chat.h"
#include "match_view/end/end_game_animation.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "protocol/match_timing.h"

namespace kv {
namespace {

// Local copies of the protocol's pause lengths, both waited out in HideSecondHalfOverlay.
constexpr float kHalfTimeSeconds = protocol::kHalfTimeSeconds;
constexpr float kAfterHalfTimeSeconds = protocol::kAfterHalfTimeSeconds;
// Stars are lost only below this division: a user in division 7 loses them, one in division 8 does
// not.
constexpr int kFirstDivisionWithoutLosses = 8;
constexpr int kStarsForALoss = -30;

// The result is the user's, the remark the rival's. A draw shares its pair of remarks with a win.
int PickRemark(GameResult result) {
  using enum Chat::ChatOptions;
  const auto remarks =
      result == GameResult::Lose ? std::array{exited, joker} : std::array{threaten, well_played};
  return Random::Pick(remarks);
}

}  // namespace

// The extra 1 is the step that StartSecondHalf adds to turnNumber. With maxTurns at 7 a half is 14
// turns, so a match of one half is over at 14 and one of two halves at 14 + 1 + 14 = 29.
int GameManager::FinalTurnNumber(bool hasSecondHalf) const {
  return hasSecondHalf ? 2 * TurnsPerHalf() + 1 : TurnsPerHalf();
}

// True only between the last turn of the first half and the increment in StartSecondHalf, because
// it tests for an exact number.
bool GameManager::ShouldStartSecondHalf() const {
  return Config::gameHasSecondHalf && turnNumber == TurnsPerHalf();
}

bool GameManager::ShouldEndGame() const {
  return turnNumber == FinalTurnNumber(Config::gameHasSecondHalf);
}

void GameManager::StartSecondHalf() {
  if (isSecondHalfStarted) return;
  // Both flags go up before anything is torn down. isHalfTime_ also keeps CheckRivalAFKRoutine
  // from measuring the rival against a turn clock that nobody restarts during the break.
  isSecondHalfStarted = true;
  isHalfTime_ = true;
  timeoutRoutineHolder.Stop();
  remoteTurnsLeft = userTurnsLeft = maxTurns;
  handManager->DestroyAllCards();
  handManager->ResetMagicsUsed();
  // Until this is true again MayEndTurn refuses every request, so no turn can end between the
  // halves.
  handManager->isFirstDrawDone = false;
  board->ResetAllPositionsAllCells();
  userPlayer->RestartMana();
  GameEventManager::HalfEndEvent();
  // The side that did not begin the first half begins the second.
  ChangeTurn();
  // Moves the count off the value that ShouldStartSecondHalf looks for. FinishTurn tests
  // ShouldEndGame right after this and must see the new number.
  ++turnNumber;
  secondHalfOverlay->SetActive(true);
  StartRoutine(ShowSecondHalfOverlay());
}

// The mulligan waits until the overlay is gone, and gets the side that StartSecondHalf has already
// switched to. A derived match can override this and still reuse HideSecondHalfOverlay for the
// pauses alone.
Routine GameManager::ShowSecondHalfOverlay() {
  co_await HideSecondHalfOverlay();
  StartMulligan(turn);
}

Routine GameManager::HideSecondHalfOverlay() {
  co_await Seconds(kHalfTimeSeconds);
  secondHalfOverlay->SetActive(false);
  co_await Seconds(kAfterHalfTimeSeconds);
}

void GameManager::EndGame() {
  if (gameEnded) return;
  // Set before the event is raised, so a listener that calls back into one of the endings returns
  // at its guard. From here on IsPlayerTurn is false for both sides.
  gameEnded = true;
  GameEventManager::GameEndEvent();
  Conclude(GetGameResult());
}

void GameManager::Surrender() {
  if (gameEnded) return;
  gameEnded = true;
  if (netManager) netManager->SendSurrenderEv();
  // Conclude works out a private match's result afresh from the flags and the score. Without this
  // flag a user who gives up while leading 2-1 would be shown a win there.
  userDisconnected = true;
  AnalyticGameEventManager::AbandonedGameEvent();
  GameEventManager::UserSurrenderedEvent();
  GameEventManager::GameEndEvent();
  Conclude(GameResult::Lose);
}

void GameManager::RivalSurrendered() {
  if (gameEnded) return;
  // Has to come before Conclude: it marks the match as ended, sets the flag that makes
  // GetGameResult answer Win, and settles the score that is stored.
  AwardWalkOver();
  GameEventManager::RivalSurrenderedEvent();
  GameEventManager::GameEndEvent();
  Conclude(GameResult::Win);
}

void GameManager::RivalDisconnected() {
  // Once the user has been declared idle, or the computer plays the rival, the rival's connection
  // no longer decides anything.
  if (receivedAfkSignal || isBotGame) return;
  if (gameEnded || IsBeforePlay()) return CancelLookingForOpponent(true);
  // The match goes on against the computer where that is allowed; the walkover below is for
  // private matches and for a configuration without the takeover.
  if (ComputerMayTakeOver()) return HandRivalToComputer();
  AwardWalkOver();
  LeaveRoomAndReset();
  GameEventManager::RivalDisconnectedEvent();
  GameEventManager::GameEndEvent();
  AnalyticGameEventManager::GameWonDesconexionEvent();
  Conclude(GameResult::Win);
}

void GameManager::ConnectionLost() {
  // Each failed attempt to reconnect reports the loss again; the end screen stays up through them.
  if (connectionLossAnnounced_) return;
  // While the match is open, a loss of connection before play cancels the search. During play it
  // either brings in the computer or costs the user the match.
  if (!gameEnded) {
    if (IsBeforePlay() || !netManager) return CancelLookingForOpponent(true);
    return ComputerMayTakeOver() ? HandRivalToComputer() : LoseByDisconnection();
  }
  // The match is over already. The connection-loss screen is raised only if the rival had left
  // first and the user was not declared idle; every other case just leaves.
  if (!rivalDisconnected || !netManager || receivedAfkSignal) return CancelLookingForOpponent(true);
  LogInfo("Rival Disconnected before you Disconnected so you won");
  AnnounceConnectionLoss();
  AnalyticGameEventManager::GameWonDesconexionEvent();
}

void GameManager::AwardWalkOver() {
  gameEnded = true;
  rivalDisconnected = true;
  // A goalless winner is given the configured minimum, while a user with 2 goals keeps 2. The
  // rival's score is left alone, so the win rests on rivalDisconnected and not on the goals.
  if (userPlayer->score == 0) userPlayer->score = Config::winByDisconnectMinGoals;
}

void GameManager::AnnounceConnectionLoss() {
  // Set first, so that a loss reported from here on stops at the guard in ConnectionLost.
  connectionLossAnnounced_ = true;
  LeaveRoomAndReset();
  userDisconnected = true;
  GameEventManager::ConnectionLostEvent();
}

// The backend may be out of reach as well, so the end screen does not wait for it.
void GameManager::LoseByDisconnection() {
  gameEnded = true;
  AnnounceConnectionLoss();
  GameEventManager::GameEndEvent();
  AnalyticGameEventManager::GameLostDesconexionEvent();
  const bool losesStars = User::userDivision < kFirstDivisionWithoutLosses;
  AnnounceResult(GameResult::Lose, losesStars ? kStarsForALoss : 0);
  try {
    // Conclude needs the network manager for the rival's id, and that can fail with the connection
    // gone. The loss is then stored under the computer rival's id instead.
    Conclude(GameResult::Lose);
  } catch (const std::exception&) {
    services->StoreMatchResult(GameResult::Lose, userPlayer->score, remotePlayer->score,
                               NetworkManager::ComputerRivalID());
  }
}

bool GameManager::IsPrivate() const {
  return netManager && netManager->isPrivate;
}

// A private match is between two chosen people, so the computer never steps in there, whatever the
// configuration says.
bool GameManager::ComputerMayTakeOver() const {
  return Config::useBotIfDisconnectedDuringMatch && !IsPrivate();
}

void GameManager::HandRivalToComputer() {
  if (isBotGame) return;
  // Stops the idle watch at its next pass, and makes RivalDisconnected ignore later reports.
  isBotGame = true;
  // If the rival left during its own turn, nobody else would end that turn. The computer passes it
  // on at once, and the mulligan is told in case it still waits for the rival.
  if (IsPlayerTurn(remotePlayer)) BotAI::instance->EndTurn();
  if (mul) mul->OnBotGameStarted();
}

void GameManager::Conclude(GameResult result) {
  // A private match ignores the result passed in and asks GetGameResult again, so callers must
  // have set rivalDisconnected or userDisconnected before they come here.
  if (IsPrivate()) return PrivateMatchFinishScreen(GetGameResult());
  services->StoreMatchResult(
      result, userPlayer->score, remotePlayer->score,
      netManager ? netManager->GetRivalID() : NetworkManager::ComputerRivalID());
}

GameResult GameManager::GetGameResult() {
  // The order decides when both flags are set: a rival who left first still loses, even if the
  // user's connection fails afterwards.
  if (rivalDisconnected) return GameResult::Win;
  if (userDisconnected) return GameResult::Lose;
  const int lead = userPlayer->score - remotePlayer->score;
  // The lead is squeezed into -1 to 1 and used as the enum's value, so the cast depends on how
  // GameResult is numbered. A score of 1-3 gives -2, then -1.
  const auto result = static_cast<GameResult>(std::clamp(lead, -1, 1));
  if (habla) Remark(PickRemark(result));
  return result;
}

// The scores are read at the moment of the call, so any correction, such as the one in
// AwardWalkOver, must be made beforehand.
void GameManager::AnnounceResult(GameResult result, int stars) {
  const int userScore = userPlayer->score;
  const int rivalScore = remotePlayer->score;
  switch (result) {
    case GameResult::Win:
      return GameEventManager::GameWinEvent(userScore, rivalScore, stars);
    case GameResult::Draw:
      return GameEventManager::GameDrawEvent(userScore, rivalScore, stars);
    case GameResult::Lose:
      return GameEventManager::GameLoseEvent(userScore, rivalScore, stars);
  }
}

// The cash is shown doubled only once the video has been watched; see GameServices.
void GameManager::DoubleRewardWithVideo() {
  VideoAdsKVQ::didWatchVideoLastGame = true;
  VideoAdsKVQ::instance->ShowAd("double_game_reward_video", VideoAdType::DOUBLE_MATCH_REWARD);
  const Handle<EndGameAnimation> panel = Find<EndGameAnimation>();
  // Hidden as soon as the video is asked for, so that the reward cannot be requested twice from
  // the same screen. The panel may be absent.
  if (panel && panel->videoRewardBtn) panel->videoRewardBtn->SetActive(false);
}

}  // namespace kv
