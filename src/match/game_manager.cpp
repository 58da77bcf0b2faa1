// From the scene's first frame to the first turn, and the ways out of the scene.
#include "match/game_manager.h"

#include "core/analytics/analytic_game_event_manager.h"
#include "core/analytics/analytic_screens_event_manager.h"
#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/events/game_event_manager.h"
#include "core/social/facebook_facade.h"
#include "core/user/config.h"
#include "core/user/user.h"
#include "integrations/ads/video_ads_kvq.h"
#include "match/board/keeper.h"
#include "match/game_services.h"
#include "match/mulligan/mulligan_manager.h"
#include "match/online/network_manager.h"
#include "match/remote_player.h"
#include "match_view/chat/rival_chat.h"
#include "match_view/interludes/looking_opponent_anim.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "protocol/match_timing.h"

namespace kv {
namespace {

// Brings a match from the loaded scene to its first turn: it looks for a rival, falls back on the
// computer when the search runs out, plays the versus screen and runs the mulligan. Routines and
// events chain these steps, and several look at the state again after a wait, since the match may
// have ended or the search been settled meanwhile. The choice of who starts travels along as
// turnPhase until StartMulligan stores it in turn, which BeginPlay announces. Leaving for the home
// scene gives up the network room first.
constexpr int kLastOnlineDivision = 8;
constexpr float kPretendedSearchSeconds = 2;
constexpr float kSearchPollSeconds = 0.1f;
constexpr float kLateRivalSeconds = 3;
constexpr float kRivalFoundSeconds = 2;
constexpr float kBeforeVersusSeconds = protocol::kBeforeVersusSeconds;
constexpr float kVersusSeconds = protocol::kVersusSeconds;

}  // namespace

GameManager::GameManager()
    : maxTimeMatchmaking(static_cast<float>(Config::matchMakingMaxTime)),
      turnTime(static_cast<float>(Config::turnTime)) {}

void GameManager::OnCreate() {
  instance = this;
  netManager = Find<NetworkManager>();
}

void GameManager::OnEnable() {
  Listen(GameEventManager::RivalMulliganEnded, &GameManager::OnRivalMulliganEnded);
  Listen(GameEventManager::MulliganEnded, &GameManager::OnMulliganEnded);
  Listen(GameEventManager::EndTurn, &GameManager::CancelTimeAnim);
  Listen(GameEventManager::GameEnd, &GameManager::CancelTimeAnim);
}

void GameManager::OnStart() {
  VideoAdsKVQ::didWatchVideoLastGame = false;
  VideoAdsKVQ::didPlayAGame = true;
  habla = Random::Range(1, 3) == 2;
  GetRandomImage();
  rivalMulliganEnded = false;
  maxTurns = Config::maxTurns;
  maxTimeMatchmaking = static_cast<float>(Config::matchMakingMaxTime);
  turnTime = static_cast<float>(Config::turnTime);
  // Needs maxTurns from above, as both sides' remaining turns are set from it.
  ResetMatchState();
  NetworkStart();
  CheckRivalAFK();
  anim = Find<LookingOpponentAnim>();
  mul = Find<MulliganManager>();
  InitKeepers();
}

void GameManager::ResetMatchState() {
  remoteTurnsLeft = userTurnsLeft = maxTurns;
  AnalyticScreensEventManager::BoardEvent();
  gameEnded = false;
  gameStarted = false;
  nextTokenId = 0;
  services = Find<GameServices>();
}

std::string GameManager::GetRivalName() const {
  return netManager->GetRivalName();
}

// Runs again as more becomes known about the rival, so InitWithData has to bear being called
// repeatedly on the same goalkeepers.
void GameManager::InitKeepers() {
  userKeeper->InitWithData(User::keeper);
  remoteKeeper->InitWithData(netManager->GetRivalKeeper());
}

void GameManager::NetworkStart() {
  netManager->gm = this;
  netManager->rc = Find<RivalChat>();
  if (netManager->isPrivate) {
    netManager->LoadedGameScenePrivateMatch();
  } else if (User::userDivision > kLastOnlineDivision || Config::isOfflineMode) {
    // Divisions above 8 and offline mode never search; a short wait stands in for the search
    // before the computer takes over.
    After(kPretendedSearchSeconds, Bind(this, &GameManager::StartGameWithBot));
  } else {
    netManager->JoinRandomRoom(0);
  }
}

void GameManager::StartMatchmakingCountdown() {
  // Keeps a late call from starting a routine on an object that is already gone.
  if (IsDestroyed()) return;
  checkMatchmaking = true;
  StartRoutine(CheckMatchMakingTimeout());
}

// finishSearchAnim clears checkMatchmaking, which makes a countdown that is still running give up.
bool GameManager::IsWaitingForRival() const {
  return checkMatchmaking && !(gameStarted && isMulliganInProgress);
}

Routine GameManager::CheckMatchMakingTimeout() {
  // The limit counts from netManager->timeStarted, not from the start of this routine.
  while (IsWaitingForRival() && Time::Now() <= netManager->timeStarted + maxTimeMatchmaking) {
    co_await Seconds(kSearchPollSeconds);
  }
  // The loop ends either because the search is settled or because time ran out; only the second
  // goes on to the computer.
  if (!IsWaitingForRival()) co_return;
  // A last chance for a rival, which is why the question is asked again afterwards. With a limit
  // of 20 seconds, the computer steps in after about 23 at the earliest.
  co_await Seconds(kLateRivalSeconds);
  if (anim) anim->finishAnim();
  if (!IsWaitingForRival()) co_return;
  checkMatchmaking = false;
  StartGameWithBot();
}

void GameManager::StartGameWithBot() {
  LogInfo("Matchmaking timedout : {}, starting with BOT", maxTimeMatchmaking);
  AnalyticGameEventManager::BeginGameWithBotEvent();
  // Has to be set before play begins, because BotAI makes no plays unless it is.
  isBotGame = true;
  if (netManager) {
    netManager->CloseRoom();
    netManager->rivalID.clear();
    netManager->LeaveRoom();
  }
  // An even chance decides who starts.
  finishSearchAnim(Random::Value() >= 0.5f ? kUserTurn : kRivalTurn);
  GameEventManager::BotGameStartedEvent();
}

void GameManager::finishSearchAnim(int turnPhase) {
  if (FacebookFacade::instance && netManager) {
    FacebookFacade::instance->LoadRivalImage(netManager->GetRivalFbId());
    InitKeepers();
  }
  // Cleared before the routine starts, so that a running countdown cannot bring in the computer
  // during the routine's waits.
  checkMatchmaking = false;
  StartRoutine(finishSearchAnimRoutine(turnPhase));
}

Routine GameManager::finishSearchAnimRoutine(int turnPhase) {
  co_await Seconds(1);
  if (anim) anim->finishAnim();
  co_await Seconds(kRivalFoundSeconds);
  startVersusAnim(turnPhase);
}

// The rival's lineup is fetched while the versus screen plays.
void GameManager::startVersusAnim(int turnPhase) {
  if (netManager) services->StartMatch(netManager->GetRivalID());
  GameEventManager::VersusAnimStartedEvent();
  StartRoutine(startVersusAnimRoutine(turnPhase));
}

Routine GameManager::startVersusAnimRoutine(int turnPhase) {
  co_await Seconds(kBeforeVersusSeconds);
  // The match may have ended during the wait, and the versus screen must not open then.
  if (gameEnded) co_return;
  VersusAnim->SetActive(true);
  const Handle<Animator> animator = VersusAnim->Get<Animator>();
  // A turnPhase above zero means the user starts.
  animator->SetTrigger(turnPhase > 0 ? "UserStart" : "RivalStart");
  animator->SetEnabled(true);
  co_await Seconds(kVersusSeconds);
  VersusAnim->SetActive(false);
  // The card store may still hold the last rival's lineup.
  if (!services->HasRival()) co_await Until([this] { return services->HasRival(); });
  // The wait for the lineup has no time limit, so StartMulligan checks again whether the match has
  // ended.
  StartMulligan(turnPhase);
}

void GameManager::StartMulligan(int turnPhase) {
  if (gameEnded) return;
  // Set before the event goes out, so listeners already find the mulligan in progress; BotAI
  // starts no turn while it is.
  isMulliganInProgress = true;
  turn = turnPhase;
  GameEventManager::MulliganStartEvent();
}

// Only tells the other side. Play starts when the MulliganEnded event reaches OnMulliganEnded.
void GameManager::UserMulliganEnded() {
  netManager->SendMulliganEndEv();
}

void GameManager::RivalMulliganEnded() {
  GameEventManager::RivalMulliganEndEvent();
}

void GameManager::OnMulliganEnded() {
  if (gameEnded) return;
  parentUI->SetActive(true);
  if (goalUI) goalUI->SetActive(true);
  // Must be cleared before StartGame, whose start event reaches BotAI::OnTurnEnd; that returns
  // without a turn while the mulligan is in progress.
  isMulliganInProgress = false;
  isHalfTime_ = false;
  StartGame();
  services->MatchDidStart();
}

void GameManager::StartGame() {
  // Again, since the computer's goalkeeper follows from a level that came with the lineup.
  InitKeepers();
  netManager->rc = Find<RivalChat>();
  BeginPlay();
  // An earlier countdown would otherwise run on beside the new one.
  timeoutRoutineHolder.Stop();
  timeoutRoutineHolder = StartRoutine(CheckTurnTimeout());
}

void GameManager::BeginPlay() {
  // Both fields are set before the event, so its listeners see a started game and a fresh turn
  // clock.
  gameStarted = true;
  turnTimeStartedAt = Time::RealNow();
  GameEventManager::GameStartEvent(turn);
  AnalyticGameEventManager::BeginGameEvent(User::userDivision, User::userLevel, User::coins,
                                           User::cash);
  // The second half gets both events, GameStart first, so listeners to the two must cope with
  // being told twice.
  if (isSecondHalfStarted) GameEventManager::SecondHalfStartEvent();
}

void GameManager::CancelLookingForOpponent(bool error) {
  // The room is left before listeners hear of the cancelling. LoadHome leaves it once more, so
  // LeaveRoomAndReset has to stand being run twice in a row.
  LeaveRoomAndReset();
  GameEventManager::CancelLookingForOpponentEvent(error);
  LoadHome();
}

void GameManager::LoadHome() {
  LeaveRoomAndReset();
  EventManager::SceneLoadingStartedEvent();
  Scenes::Load("Home");
}

void GameManager::LeaveRoomAndReset() {
  if (!netManager) return;
  netManager->LeaveRoom();
  netManager->ResetStatus();
}

// Unlike LeaveRoomAndReset, it waits a second and keeps the network status.
Routine GameManager::LeaveRoomRoutine() {
  co_await Seconds(1);
  netManager->LeaveRoom();
}

namespace {

// The cancel button of the search screen, which core's loading screen serves.
[[maybe_unused]] const bool kSearchCancelLinked =
    AreaLinks::Link(AreaLinks::cancelOpponentSearch, [] {
      Find<LookingOpponentAnim>()->GetObject().Get<Animator>()->SetTrigger("CancelSearch");
      // Looked up when the button is pressed, not when the link is made. If no match object exists
      // yet, there is no room to leave, and the event alone reports the cancelling.
      if (const Handle<GameManager> match = Find<GameManager>()) {
        match->CancelLookingForOpponent(false);
      } else {
        GameEventManager::CancelLookingForOpponentEvent(false);
      }
    });

}  // namespace

}  // namespace kv
