/*
 * Drives the goal box and the video box through three states: collecting, ready to open and
 * cooling down. SetData stores the shared record and draws it, and SetTimer receives the manager's
 * tick each second. Enter is the one place where the base writes the status and switches the parts
 * of the widget to match. The derived classes supply the record, the meter and the labels; a
 * record must be set before the base's drawing methods run, as Record() dereferences it.
 */
#include "economy/boxes/meter_box_controllers.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ads/ads_config.h"
#include "core/display/display.h"
#include "core/events/home_event_manager.h"
#include "core/translations/durations.h"
#include "economy/boxes/box_services.h"
#include "integrations/ads/video_ads_kvq.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

// 3 of 12 gives 0.25, and 15 of 12 stops at 1. The division is reached only when `needed` is above
// a positive count, so it can't be by zero.
float Progress(int count, int needed) {
  if (count <= 0) return 0;
  return count >= needed ? 1 : static_cast<float>(count) / static_cast<float>(needed);
}

}  // namespace

void MeterBoxController::UpdateInterfaceData() {
  UpdateSlider();
  UpdateCounter();
  // Each state method writes back the status that it was chosen by, so at most one of these
  // branches runs.
  if (Record().status == BoxStatus::Empty) SetEmptyState();
  if (Record().status == BoxStatus::WaitingTimeout) SetTimeoutState();
  if (Record().status == BoxStatus::ReadyToOpen) SetCanOpenState();
}

void MeterBoxController::UpdateTimer() {
  if (Record().status != BoxStatus::WaitingTimeout || !CoolDownLabel()) return;
  CoolDownLabel()->text = DurationText(Record().timeLeft, {.days = false});
}

void MeterBoxController::SetTimer(int time) {
  if (Record().status != BoxStatus::WaitingTimeout) return;
  // Stored before UpdateTimer, which reads the time from the record.
  Record().timeLeft = time;
  if (time > 0) {
    UpdateTimer();
  } else {
    SetEmptyState();
  }
}

void MeterBoxController::SetEmptyState() {
  Enter(BoxStatus::Empty);
  UpdateSlider();
}

void MeterBoxController::SetTimeoutState() {
  Enter(BoxStatus::WaitingTimeout);
  UpdateTimer();
}

// Writes the shared record first, so the store sees the new state as well. Of the open text, the
// cool-down and the bar, only the one that belongs to the state is shown.
void MeterBoxController::Enter(BoxStatus status) {
  Record().status = status;
  const bool isReady = status == BoxStatus::ReadyToOpen;
  if (panel) panel->sprite = isReady ? openPanel : waitingPanel;
  // Puts the picture back in place too, which switching the animator off alone would not do.
  if (!isReady) DisableCanOpenAnimation();
  if (!openButton) return;
  if (anim) anim->SetEnabled(isReady);
  SetShown(openButton, status != BoxStatus::Empty);
  openButton->interactable = isReady;
  SetShown(openText, isReady);
  SetShown(CoolDownLabel(), status == BoxStatus::WaitingTimeout);
  if (slider) SetShown(slider->GetObject().Parent(), status == BoxStatus::Empty);
}

void GoalBoxController::SetData(std::shared_ptr<GoalBoxData> record) {
  if (!record) return;
  data = std::move(record);
  UpdateInterfaceData();
}

void GoalBoxController::UpdateSlider() {
  if (!slider) return;
  Object& bar = slider->GetObject();
  // Only the width follows the count: 5 of 20 goals give 320 * 0.25 = 80.
  bar.SetSize({kFullBarWidth * Progress(data->goalsCurrent, data->goalsNeeded), bar.Size().y});
}

void GoalBoxController::UpdateGoalText() {
  // The count can dip below 0 while goals that the box did not take are flying in.
  if (goalsText)
    goalsText->text = fmt::format("{}/{}", std::max(0, data->goalsCurrent), data->goalsNeeded);
}

// Takes a total, not an increase, and only while the box is collecting. It neither redraws nor
// recomputes the status, so the caller must update the slider and the text, and a full count does
// not make the box ready here.
void GoalBoxController::SetGoalAmount(int amount) {
  if (data->status != BoxStatus::Empty) return;
  data->goalsCurrent = amount;
  if (anim) anim->SetEnabled(false);
}

void GoalBoxController::OpenBox() {
  Find<BoxServices>()->OpenGoalBox();
}

void VideoBoxController::OnCreate() {
  if (!AdsConfig::isVideoBoxActive) GetObject().SetActive(false);
  // Runs for a hidden box too, so the base still remembers the picture's place.
  MeterBoxController::OnCreate();
}

void VideoBoxController::SetData(std::shared_ptr<VideoBoxData> record) {
  if (!record) return;
  data = std::move(record);
  UpdateInterfaceData();
}

void VideoBoxController::UpdateSlider() {
  if (slider) slider->fillAmount = Progress(data->videosSeen, data->videosNeeded);
}

void VideoBoxController::UpdateCounter() {
  if (videoProgressText)
    videoProgressText->text = fmt::format("{}/{}", data->videosSeen, data->videosNeeded);
}

void VideoBoxController::ViewVideo() {
  // No video starts while the box cools down or waits to be opened. The count doesn't change here;
  // it rises in BoxesManager::OnVideoSeen.
  if (!data || data->status != BoxStatus::Empty) return;
  HomeEventManager::RewardedVideoStartedEvent();
  VideoAdsKVQ::instance->ShowAd("video_box", VideoAdType::VIDEO_BOX);
}

void VideoBoxController::OpenBox() {
  Find<BoxServices>()->OpenVideoBox();
}

}  // namespace kv
