/*
 * Sends the match's requests to the backend and spreads each reply over the user's data, the
 * events, the analytics and the game manager. Starting a match and storing its result are the two
 * requests that the match waits for, each with its own flag, `hasRival_` or `hasResult_`. A usable
 * reply sets the flag in its callback. The matching Require method, run when the request ends or
 * from LimitWait, acts only while the flag is still false.
 */
#include "match/game_services.h"

#include "core/analytics/analytic_boxes_event_manager.h"
#include "core/analytics/analytic_game_event_manager.h"
#include "core/areas/area_links.h"
#include "core/boxes/box_data.h"
#include "core/cards/collection_manager.h"
#include "core/events/game_event_manager.h"
#include "core/user/user.h"
#include "match/game_manager.h"
#include "match/remote_player.h"
#include "match/replay/game_recorder.h"
#include "match_view/chat/rival_chat.h"
#include "match_view/end/end_game_animation.h"
#include "match_view/interludes/versus_controller.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

// Short enough for an online rival to be still waiting for this side's mulligan.
constexpr float kPatienceSeconds = 15;

// A reply that suggests an update still carries its data.
bool IsUsable(const Json& reply) {
  // Callers index straight into "Matches", so a reply without that object counts as a failure
  // whatever its status is.
  return (Succeeded(reply) || HasStatus(reply, StatusCode::SoftUpdateGame)) &&
         reply["Matches"].IsObject();
}

void ReportFinish(int goals, int stars, int cash, const BoxRef& box) {
  // Without a box the type goes out as 0, and no box event is sent.
  const int boxType = box ? static_cast<int>(box->type) : 0;
  if (box) {
    AnalyticBoxesEventManager::BoxWonEvent("match", User::userDivision, User::userLevel, boxType);
  }
  if (stars == 0) AnalyticGameEventManager::FinishGameDrawEvent();
  // The signed star count is split into a gain and a loss: 3 is sent as 3 and 0, -2 as 0 and -2.
  AnalyticGameEventManager::FinishGameEvent(goals, boxType, std::max(stars, 0), std::min(stars, 0),
                                            cash);
}

void RefreshShop(const Json& shop) {
  try {
    // A failure here is logged and goes no further, so it cannot break off the callback that has
    // just announced the result.
    AreaLinks::Call(AreaLinks::setShopData, shop);
  } catch (const std::exception& failure) {
    LogError("Error refreshing shop data after a match: {}", failure.what());
  }
}

}  // namespace

void GameServices::StartMatch(const std::string& rivalID) {
  // Cleared before the request goes out, so that a rival from an earlier call cannot pass for this
  // one.
  hasRival_ = false;
  GetService(protocol::matches::kInitializeMatch, Form().AddField("rivalID", rivalID),
             Bind(this, &GameServices::StartMatchCB), Bind(this, &GameServices::RequireRival));
  StartRoutine(LimitWait(&GameServices::hasRival_, Bind(this, &GameServices::RequireRival)));
}

void GameServices::StartMatchCB(const Json& reply) {
  // Leaving `hasRival_` false is what makes RequireRival call the match off.
  if (!IsUsable(reply)) return;
  const Json match = reply["Matches"];
  RemotePlayer::RemoteName = match["rivalName"].Text();
  RemotePlayer::lvl = User::GetRivalLevelFromExp(match["rivalExp"].Int());
  CollectionManager::instance->LoadRivalCards(match["rivalCards"], match["rivalMagicCards"]);
  // Set only once the name, level and cards are stored, so HasRival() never reports a rival that
  // is half loaded.
  hasRival_ = true;
  GameEventManager::StoreMatchStartEvent();
  if (GameRecorder::instance) GameRecorder::instance->StoreRivalLineup();
  if (RivalChat::instance) RivalChat::instance->Init();
  if (VersusController::instance) VersusController::instance->Init();
}

void GameServices::RequireRival() {
  if (!hasRival_ && GameManager::instance) GameManager::instance->CancelLookingForOpponent(true);
}

void GameServices::MatchDidStart() {
  GetService(protocol::matches::kStartMatch, {}, Bind(this, &GameServices::MatchDidStartCB));
}

void GameServices::StoreMatchResult(GameResult result, int userScore, int rivalScore,
                                    const std::string& rivalID) {
  Form form;
  form.AddField("result", static_cast<int>(result))
      .AddField("userScore", userScore)
      .AddField("rivalScore", rivalScore)
      .AddField("rivalID", rivalID);
  GetService(protocol::matches::kStoreMatchResult, form,
             Bind(this, &GameServices::StoreMatchResultCB),
             Bind(this, &GameServices::RequireResult));
  StartRoutine(LimitWait(&GameServices::hasResult_, Bind(this, &GameServices::RequireResult)));
}

void GameServices::StoreMatchResultCB(const Json& reply) {
  const Handle<GameManager> gm = GameManager::instance;
  // Returning with `hasResult_` unset leaves the announcement to RequireResult, which gives no
  // stars.
  if (!gm || !AreaLinks::Call(AreaLinks::boxesReady) || !IsUsable(reply)) return;
  const Json match = reply["Matches"];
  const int stars = match["rewardStars"].Int();
  const int cash = match["rewardCash"].Int();
  // The boxes are rebuilt before the lookup by id below, so that it searches the boxes of this
  // reply.
  if (match.Has("userBoxes")) AreaLinks::Call(AreaLinks::buildBoxes, match["userBoxes"]);
  User::UpdateHeaderData(match["userHeader"]);
  const BoxRef box = AreaLinks::Call(AreaLinks::boxById, match["rewardIDBox"].Int());
  // From here on RequireResult stays silent, and LimitWait ends without an error.
  hasResult_ = true;
  const GameResult result = gm->GetGameResult();
  GameEventManager::StoreMatchResultDidCallBackEvent(result, cash, box);
  gm->AnnounceResult(result, stars);
  ReportFinish(gm->userPlayer->score, stars, cash, box);
  RefreshShop(match["shop"]);
}

void GameServices::RequireResult() {
  const Handle<GameManager> gm = GameManager::instance;
  // The exchange marks the result as settled and tells whether it was already. If the request
  // fails after 2 seconds, the result is announced then, and LimitWait finds the flag set at 15
  // seconds and shows no error.
  if (!std::exchange(hasResult_, true) && gm) gm->AnnounceResult(gm->GetGameResult(), 0);
}

// The pointer to member lets one routine serve both flags. The flag is read after the wait, so a
// reply that came meanwhile counts.
Routine GameServices::LimitWait(bool GameServices::*isSettled, Action giveUp) {
  co_await Seconds(kPatienceSeconds);
  if (this->*isSettled) co_return;
  ShowError("Service unavailable. Please try again later.");
  giveUp();
}

void GameServices::DoubleRewardVideo() {
  // The panel doubles its amount at once, while the user's own figures wait for the reply. The
  // request goes out even if the panel is gone.
  if (const auto panel = Find<EndGameAnimation>()) panel->DoubleCashAmount();
  GetService(protocol::ads::kMatchRewardVideoWatched, {},
             Bind(this, &GameServices::DoubleRewardVideoCB));
}

void GameServices::DoubleRewardVideoCB(const Json& reply) {
  User::UpdateHeaderData(reply["ADS"]["userHeader"]);
}

namespace {

// The link is made while static objects are initialised, before a GameServices need exist, so the
// handler looks for one at each call. The constant exists only to run that initialiser.
[[maybe_unused]] const bool kMatchVideoLinked =
    AreaLinks::Link(AreaLinks::doubleMatchRewardWithVideo, [] {
      if (const auto services = Find<GameServices>()) services->DoubleRewardVideo();
    });

}  // namespace

}  // namespace kv
