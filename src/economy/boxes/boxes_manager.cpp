/*
 * Builds the store's records from the backend's reply and answers questions about them. The
 * start-up reader and the area link both lead into BuildBoxes, which replaces the records, hands
 * them to the home widgets and restarts the one-second countdown. The widgets share the records
 * through pointers, so a change made by either side is seen by the other until the next build.
 */
#include "economy/boxes/boxes_manager.h"

#include <algorithm>
#include <cmath>

#include "core/analytics/analytic_boxes_event_manager.h"
#include "core/areas/area_links.h"
#include "core/events/event_manager.h"
#include "core/start_up/start_up_readers.h"
#include "core/user/config.h"
#include "platform/data/json.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"

namespace kv {

void BoxesManager::OnCreate() {
  instance = this;
  GetObject().KeepAcrossScenes();
}

void BoxesManager::OnEnable() {
  Listen(EventManager::GoalBoxUpdated, &BoxesManager::OnGoalBoxUpdated);
  Listen(EventManager::VideoSeen, &BoxesManager::OnVideoSeen);
}

// The records come first and the widgets after them, or the widgets would go on drawing and
// ticking the old ones. The old routine is stopped before its handle is overwritten; otherwise
// each reply would leave one more loop running.
void BoxesManager::BuildBoxes(const Json& node) {
  if (!node) return;
  BuildFreeBoxData(node["free_box_info"]);
  BuildGoalBoxData(node["goal_box_info"]);
  BuildMatchBoxes(node["match_box"]);
  BuildVideoBoxData(node["video_box_info"]);
  UpdateBoxControllers();
  routine.Stop();
  routine = StartRoutine(UpdateTimeoutsRoutine());
}

void BoxesManager::BuildFreeBoxData(const Json& info) {
  freeData = std::make_shared<FreeBoxData>(info["amount"].Int(), info["timeLeft"].Int());
  AnalyticBoxesEventManager::BoxFreeBuiltEvent(freeData->timeLeft);
}

void BoxesManager::BuildGoalBoxData(const Json& info) {
  goalData = std::make_shared<GoalBoxData>(info["counter"].Int(), info["counter_max"].Int(),
                                           info["timeLeft"].Int());
  AnalyticBoxesEventManager::BoxGoalBuiltEvent(goalData->timeLeft);
}

void BoxesManager::BuildMatchBoxes(const Json& slots) {
  boxDataList.clear();
  BoxData box;
  for (const Json& slot : slots) {
    // Each read is given the record of the slot before it, and the first one a default record.
    box = BoxData::ReadMatchBox(slot, box);
    // Stores a copy, because `box` is overwritten by the next slot.
    boxDataList.push_back(std::make_shared<BoxData>(box));
    if (box.status == BoxStatus::WaitingTimeout) {
      AnalyticBoxesEventManager::BoxMatchBuiltEvent(box.timeLeft);
    }
  }
}

void BoxesManager::BuildVideoBoxData(const Json& info) {
  videoData = std::make_shared<VideoBoxData>(info["counter"].Int(), info["counter_max"].Int(),
                                             info["timeLeft"].Int());
}

BoxRef BoxesManager::GetBoxById(int id) const {
  // The search looks through the pointers at the ids; if two slots shared an id, the first would
  // be returned.
  const auto box = std::ranges::find(boxDataList, id, &BoxData::id);
  return box == boxDataList.end() ? nullptr : *box;
}

bool BoxesManager::IsAnyBox(BoxStatus status) const {
  return std::ranges::find(boxDataList, status, &BoxData::status) != boxDataList.end();
}

// A box that is counting is priced by the time to its deadline, any other by its stored timeLeft.
// A started coin counts in full and the least price is 1: at 60 seconds a coin, 61 seconds cost 2
// and 0 seconds still cost 1.
int BoxesManager::GetTimeoutPrice(const BoxData& item) {
  const int seconds =
      item.status == BoxStatus::WaitingTimeout ? item.SecondsToDeadline() : item.timeLeft;
  const float coins =
      static_cast<float>(seconds) / static_cast<float>(Config::secondsPerCoinBoxTimeout);
  return std::max(1, static_cast<int>(std::ceil(coins)));
}

namespace {

// The constant exists for its initializer, which registers the reader. The manager is looked up
// only when a reply is read.
[[maybe_unused]] const bool kReadsBoxes = StartUpReaders::Add(
    StartUpPart::Boxes,
    [](const Json& response) { Find<BoxesManager>()->BuildBoxes(response["usuario"]["boxes"]); });

}  // namespace

namespace {

// For the reminders of the outside services, and for the result of a match.
[[maybe_unused]] const bool kBoxesLinked = [] {
  AreaLinks::boxWaitsForUnlock = [] {
    const Handle<BoxesManager> boxes = BoxesManager::instance;
    // One counting box makes this false even if another is idle.
    return boxes && !boxes->IsAnyBoxInProgress() && boxes->IsAnyBoxAvailableToStartUnlock();
  };
  AreaLinks::boxesReady = [] { return static_cast<bool>(BoxesManager::instance); };
  // This link and boxById use the instance directly, so boxesReady must be true before either is
  // called.
  AreaLinks::buildBoxes = [](const Json& boxes) { BoxesManager::instance->BuildBoxes(boxes); };
  AreaLinks::boxById = [](int id) { return BoxesManager::instance->GetBoxById(id); };
  return true;
}();

}  // namespace

}  // namespace kv
