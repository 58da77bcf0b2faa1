// The half of BoxesManager that drives the home screen's widgets.
#include "economy/boxes/box_controller.h"
#include "economy/boxes/box_services.h"
#include "economy/boxes/boxes_manager.h"
#include "economy/boxes/free_box_controller.h"
#include "economy/boxes/meter_box_controllers.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

// Takes the time from the deadline anew instead of lowering a counter, so a late tick causes no
// drift. The widget may have gone with its scene, or may not have a record yet.
template <typename Widget>
void Tick(const Handle<Widget>& widget) {
  if (widget && widget->data) widget->SetTimer(widget->data->SecondsToDeadline());
}

}  // namespace

void BoxesManager::UpdateBoxes() {
  freeController = Find<FreeBoxController>();
  goalController = Find<GoalBoxController>();
  videoController = Find<VideoBoxController>();
  auto slots = FindAll<BoxController>();
  // With no slots in the scene, the earlier list is kept and nothing is drawn.
  if (slots.empty()) return;
  boxControllers = std::move(slots);
  UpdateBoxControllers();
}

// Away from the home screen only the records change; UpdateBoxes hands them over once the widgets
// are bound. A slot without a matching record is given an empty one.
void BoxesManager::UpdateBoxControllers() {
  if (Scenes::ActiveName() != "Home") return;
  for (const auto& slot : boxControllers) {
    if (slot) slot->SetData(GetBoxById(slot->id));
  }
  if (freeController) freeController->SetData(freeData);
  if (goalController) goalController->SetData(goalData);
  if (videoController) videoController->SetData(videoData);
}

void BoxesManager::UpdateAllBoxes() {
  for (const auto& slot : boxControllers) {
    if (slot) slot->UpdateInterfaceData();
  }
}

// Never ends by itself: BuildBoxes stops it through `routine` before starting the next.
Routine BoxesManager::UpdateTimeoutsRoutine() {
  while (true) {
    co_await Seconds(1);
    SubstractOneSecondToBoxes();
  }
}

void BoxesManager::SubstractOneSecondToBoxes() {
  for (const auto& slot : boxControllers) Tick(slot);
  Tick(freeController);
  Tick(goalController);
  Tick(videoController);
}

// Matches by the id in the slot's record, so slots without a record are passed over. For a
// counting box it returns the text already on the label, which keeps both displays the same.
std::string BoxesManager::GetBoxTimer(const BoxData& bd) const {
  for (const auto& slot : boxControllers) {
    if (!slot || !slot->data || slot->data->id != bd.id) continue;
    if (bd.status != BoxStatus::WaitingTimeout) return slot->GetFormatedTimer();
    return slot->timeLeft ? slot->timeLeft->text : std::string();
  }
  return {};
}

void BoxesManager::OpenBoxPopUp(int id) {
  for (const auto& slot : boxControllers) {
    if (slot && slot->id == id) slot->OpenInfo();
  }
}

void BoxesManager::OpenBox(const BoxData& box) {
  Find<BoxServices>()->OpenBox(box.id, box.type);
}

void BoxesManager::BuyOpenBox(const BoxData& box) {
  Find<BoxServices>()->BuyBoxTimeout(box.id);
}

void BoxesManager::OnGoalBoxUpdated(int amount) {
  // The widget normally holds this same record, so SetData serves here to redraw it. Goals earned
  // during the cool-down are added too, but leave the status waiting.
  if (goalData) goalData->AddGoals(amount);
  if (goalController) goalController->SetData(goalData);
}

// The video is counted and drawn locally first, without waiting for the backend, which is told
// last.
void BoxesManager::OnVideoSeen() {
  if (videoData) videoData->AddVideo(1);
  if (videoController) videoController->SetData(videoData);
  if (const auto services = Find<BoxServices>()) services->VideoSeen();
}

}  // namespace kv
