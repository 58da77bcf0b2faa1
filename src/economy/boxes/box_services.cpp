/*
 * Sends the box requests to the backend and applies the replies. IfDone wraps the handlers that
 * may run on a successful reply only. Handlers that get a slot list rebuild the slots through
 * BoxesManager::instance, which must exist by then. An opening also reads the rewards, announces
 * them with OpenBoxEvent, updates the User record and reports the opening. lastOpenedBoxType and
 * lastBoxId carry what a handler needs over from the request to its reply.
 */
#include "economy/boxes/box_services.h"

#include <algorithm>
#include <utility>

#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/user/user.h"
#include "economy/boxes/box_pop_up_controller.h"
#include "economy/boxes/boxes_manager.h"
#include "economy/rewards/opening_steps.h"
#include "platform/data/preferences.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

// The free, goal and video boxes all send this id; the source sent with it tells them apart.
constexpr int kSpecialBoxId = 1;

Form IdForm(int id) {
  return Form().AddField("id", id);
}

void BuildBoxes(const Json& boxes) {
  BoxesManager::instance->BuildBoxes(boxes);
}

// The goal and video boxes show their cool-down before the opening covers them.
RewardList OpenFilledBox(const Json& reply, BoxType type) {
  RewardList rewards = ReceiveRewards(reply["content"]);
  BuildBoxes(reply["boxes"]);
  EventManager::OpenBoxEvent(rewards, type);
  User::UpdateHeaderData(reply["userHeader"]);
  return rewards;
}

}  // namespace

// Drops a reply whose status is not Ok without calling the handler. A request that must react to a
// failure passes Bind directly, as OpenSeasonBox does.
Services::Completion BoxServices::IfDone(Reply reply) {
  return [apply = Bind(this, reply)](const Json& response) {
    if (HasStatus(response, StatusCode::Ok)) apply(response);
  };
}

void BoxServices::OnEnable() {
  Listen(EventManager::LanguageChanged, &BoxServices::OnLanguageChanged);
}

void BoxServices::OnStart() {
  // Clears the flag as it reads it, so one set flag brings one refresh.
  if (std::exchange(namesInOtherLanguage_, false)) RefreshBoxes();
}

void BoxServices::RefreshBoxes() {
  GetService(protocol::boxes::kRefresh, {}, IfDone(&BoxServices::RefreshBoxesCB));
}

void BoxServices::RefreshBoxesCB(const Json& response) {
  BuildBoxes(response["Boxes"]["boxes"]);
  ShowUserHeader(response["Boxes"]["userHeader"]);
}

void BoxServices::StartBoxUnlock(int boxId) {
  GetService(protocol::boxes::kStartUnlock, IdForm(boxId),
             Bind(this, &BoxServices::StartBoxUnlockCB));
}

void BoxServices::StartBoxUnlockCB(const Json& response) {
  // The slot list is read from "Boxes" itself, not from a "boxes" key inside it as after a
  // refresh.
  BuildBoxes(response["Boxes"]);
}

void BoxServices::BuyBoxTimeout(int id) {
  GetService(protocol::boxes::kDeleteCountDown, IdForm(id), IfDone(&BoxServices::BuyBoxTimeoutCB));
}

void BoxServices::ReduceTimeWithVideo(int id) {
  // Kept for the handler, which needs the id to find the box again after the rebuild.
  lastBoxId = id;
  GetService(protocol::ads::kBoxTimerVideoWatched, IdForm(id),
             IfDone(&BoxServices::ReduceTimeWithVideoCB));
}

void BoxServices::ReduceTimeWithVideoCB(const Json& response) {
  BuildBoxes(response["ADS"]["boxes"]);
  ShowUserHeader(response["ADS"]["userHeader"]);
  // Looked up after BuildBoxes, so that the status is the new one. A box that has become ready
  // closes the pop-up, which is for boxes still locked; OpenBoxPopUp is called in either case.
  const BoxRef box = BoxesManager::instance->GetBoxById(lastBoxId);
  if (box && box->status == BoxStatus::ReadyToOpen && BoxPopUpController::instance) {
    BoxPopUpController::instance->Close();
  }
  BoxesManager::instance->OpenBoxPopUp(lastBoxId);
}

void BoxServices::VideoSeen() {
  GetService(protocol::boxes::kVideoSeen, {}, IfDone(&BoxServices::VideoSeenCB));
}

void BoxServices::VideoSeenCB(const Json& response) {
  BuildBoxes(response["Boxes"]["boxes"]);
}

void BoxServices::PostOpen(int id, BoxSource source, Reply reply) {
  // The "type" field carries the source of the box, not its BoxType.
  GetService(protocol::boxes::kOpenBox, IdForm(id).AddField("type", static_cast<int>(source)),
             IfDone(reply));
}

void BoxServices::OpenBox(int id, BoxType type) {
  lastOpenedBoxType = type;
  PostOpen(id, BoxSource::Match, &BoxServices::OpenBoxCB);
}

void BoxServices::OpenBoxCB(const Json& response) {
  const Json reply = response["Boxes"];
  const RewardList rewards = ReceiveRewards(reply["content"]);
  EventManager::OpenBoxEvent(rewards, lastOpenedBoxType);
  ReportOpening("Game", rewards, lastOpenedBoxType);
  BuildBoxes(reply["boxes"]);
  User::UpdateHeaderData(reply["userHeader"]);
  RefreshLineupScreen();
}

void BoxServices::OpenFreeBox() {
  lastOpenedBoxType = BoxType::Amateur;
  PostOpen(kSpecialBoxId, BoxSource::Free, &BoxServices::OpenFreeBoxCB);
}

void BoxServices::OpenFreeBoxCB(const Json& response) {
  const Json reply = response["Boxes"];
  const RewardList rewards = ReceiveRewards(reply["content"]);
  EventManager::OpenBoxEvent(rewards, BoxType::Amateur);
  BuildBoxes(reply["boxes"]);
  User::UpdateHeaderData(reply["userHeader"]);
  ReportOpening("Free_Box", rewards, lastOpenedBoxType);
  RefreshLineupScreen();
}

void BoxServices::OpenGoalBox() {
  lastOpenedBoxType = BoxType::Goal;
  PostOpen(kSpecialBoxId, BoxSource::Goal, &BoxServices::OpenGoalBoxCB);
}

void BoxServices::OpenGoalBoxCB(const Json& response) {
  const RewardList rewards = OpenFilledBox(response["Boxes"], BoxType::Goal);
  ReportOpening("Goal_box", rewards, lastOpenedBoxType);
  RefreshLineupScreen();
}

void BoxServices::OpenVideoBox() {
  // Leaves lastOpenedBoxType alone, because the type is known only from the reply.
  PostOpen(kSpecialBoxId, BoxSource::Video, &BoxServices::OpenVideoBoxCB);
}

void BoxServices::OpenVideoBoxCB(const Json& response) {
  const Json reply = response["Boxes"];
  // A box_type below Amateur is raised to Amateur before the event and the report use it.
  const BoxType type = std::max(BoxType::Amateur, BoxType{reply["box_type"].Int()});
  const RewardList rewards = OpenFilledBox(reply, type);
  Preferences::SetInt("isFirstVideoBox", 1);
  ReportOpening("Video_box", rewards, type);
  RefreshLineupScreen();
}

void BoxServices::OpenSeasonBox(int id_season) {
  lastOpenedBoxType = BoxType::SeasonEnd;
  // Bound without IfDone, since the handler has to see a failed reply too.
  GetService(protocol::ranking::kOpenRankingBox, Form().AddField("id_season", id_season),
             Bind(this, &BoxServices::OpenSeasonBoxCB));
}

void BoxServices::OpenSeasonBoxCB(const Json& response) {
  if (!HasStatus(response, StatusCode::Ok)) {
    // A failure does not tell whether the box was handed over, so the boxes are asked for again
    // and the header decides. If this request fails as well, IfDone drops the reply and the pop-up
    // stays.
    GetService(protocol::boxes::kRefresh, {}, IfDone(&BoxServices::CloseSeasonEndUnlessOwed));
    return;
  }
  const Json reply = response["Ranking"];
  const RewardList rewards = ReceiveRewards(reply["content"]);
  EventManager::OpenBoxEvent(rewards, BoxType::SeasonEnd);
  User::UpdateHeaderData(reply["userHeader"]);
  ReportOpening("Season_Box", rewards, BoxType::SeasonEnd);
  RefreshLineupScreen();
  AreaLinks::Call(AreaLinks::closeSeasonReward);
}

// The pop-up stays for another try, but has no way out of its own: it must go when the box was in
// fact handed over, and only the reply was lost.
void BoxServices::CloseSeasonEndUnlessOwed(const Json& response) {
  RefreshBoxesCB(response);
  // A "seasonReward" in the fresh header means that the box is still owed.
  if (response["Boxes"]["userHeader"].Has("seasonReward")) return;
  AreaLinks::Call(AreaLinks::closeSeasonReward);
}

namespace {

// A video outlasts the scene that asked for it, as when a friendly match begins meanwhile.
[[maybe_unused]] const bool kBoxVideoLinked =
    AreaLinks::Link(AreaLinks::reduceBoxTimeWithVideo, [] {
      const auto services = Find<BoxServices>();
      const auto popUp = BoxPopUpController::instance;
      // bd outlives Close, so the time comes off the box shown last even if the pop-up was closed
      // during the video. With no services or no box, nothing is sent.
      if (services && popUp && popUp->bd) services->ReduceTimeWithVideo(popUp->bd->id);
    });

}  // namespace

}  // namespace kv
