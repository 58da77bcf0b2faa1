/*
 * Draws one box slot from its record and routes the taps on it. SetData stores the record and
 * UpdateInterfaceData picks the state method for its status; each state method writes the status
 * back and, if the element it checks is linked, lets ShowStatus switch the elements before it sets
 * any text or colour of its own. SetTimer feeds the countdown, and OpenInfo passes a tap on to the
 * opening or to the pop-up. Methods that read the record without a check rely on an earlier
 * SetData.
 */
#include "economy/boxes/box_controller.h"

#include "core/display/display.h"
#include "core/events/home_event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/translations/durations.h"
#include "economy/boxes/box_pop_up_controller.h"
#include "economy/boxes/box_services.h"
#include "economy/boxes/boxes_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {

void BoxController::SetData(BoxRef box) {
  if (!box) return;
  data = std::move(box);
  id = data->id;
  UpdateInterfaceData();
}

void BoxController::UpdateInterfaceData() {
  if (!data) return;
  LoadBgSprite();
  UpdateTimer();
  LoadBoxSprite();
  switch (data->status) {
    case BoxStatus::Empty:
      return SetEmptyState();
    case BoxStatus::Idle:
      return SetIdleState();
    case BoxStatus::WaitingTimeout:
      return SetTimeoutState();
    case BoxStatus::ReadyToOpen:
      return SetCanOpenState();
  }
}

void BoxController::LoadBgSprite() {
  // An empty slot borrows the idle background.
  const BoxStatus look = data->status == BoxStatus::Empty ? BoxStatus::Idle : data->status;
  if (bg) bg->sprite = CardImageHelper::GetBoxBG(look);
}

void BoxController::LoadBoxSprite() {
  if (image) image->sprite = CardImageHelper::GetBox(data->type);
}

void BoxController::UpdateTimer() {
  if (timeLeft) timeLeft->text = GetFormatedTimer();
}

std::string BoxController::GetFormatedTimer() const {
  return DurationText(data->timeLeft, {.days = false});
}

void BoxController::SetEmptyState() {
  data->status = BoxStatus::Empty;
  if (image) ShowStatus();
}

void BoxController::SetIdleState() {
  data->status = BoxStatus::Idle;
  if (!timeLeft) return;
  ShowStatus();
  timeLeft->text = GetFormatedTimer();
  timeLeft->color = lockedColor;
}

void BoxController::SetTimeoutState() {
  data->status = BoxStatus::WaitingTimeout;
  if (!countdownBar) return;
  ShowStatus();
  if (timeLeft) timeLeft->color = countdownColor;
}

void BoxController::SetCanOpenState() {
  data->status = BoxStatus::ReadyToOpen;
  if (!timeLeft) return;
  ShowStatus();
  // UpdateInterfaceData has just written the remaining time here; a ready box shows none.
  timeLeft->text.clear();
}

// Sets every element in every state, since a slot can get from any state to any other.
void BoxController::ShowStatus() {
  const BoxStatus status = data->status;
  const bool isReady = status == BoxStatus::ReadyToOpen;
  if (!isReady) {
    DisableCanOpenAnimation();
  } else if (anim) {
    anim->SetEnabled(true);
  }
  if (image) image->SetEnabled(status != BoxStatus::Empty);
  LoadBgSprite();
  LoadBoxSprite();
  SetShown(countdownBar, status == BoxStatus::WaitingTimeout);
  SetShown(lockedBar, status == BoxStatus::Idle);
  SetShown(glow, isReady);
  SetShown(emptyText, status == BoxStatus::Empty);
  // Without a manager no box counts as running, so an idle slot shows its bubble.
  const bool isAnyCounting = BoxesManager::instance && BoxesManager::instance->IsAnyBoxInProgress();
  SetShown(bubble, status == BoxStatus::Idle && !isAnyCounting);
  SetShown(bubbleOpen, isReady);
}

void BoxController::SetTimer(int time) {
  // A late tick must not touch a slot that has already left the countdown.
  if (data->status != BoxStatus::WaitingTimeout) return;
  data->timeLeft = time;
  // 0 is still shown as a time; -1 leaves the label as it is and asks for a refresh, and so does
  // each further negative tick until the status changes.
  if (time < 0) {
    if (const auto services = Find<BoxServices>()) services->RefreshBoxes();
  } else {
    UpdateTimer();
  }
}

void BoxController::OpenInfo() {
  // Sent before the check, so a tap on an empty slot is announced too.
  HomeEventManager::BoxPressedEvent();
  if (!data || data->status == BoxStatus::Empty) return;
  if (data->status == BoxStatus::ReadyToOpen) {
    OpenBox();
  } else {
    OpenInfoPopUp();
  }
}

void BoxController::OpenBox() {
  BoxesManager::OpenBox(*data);
}

void BoxController::OpenInfoPopUp() {
  Find<BoxPopUpController>()->Init(data);
}

void BoxController::BuyTimeOut() {
  BoxesManager::BuyOpenBox(*data);
}

}  // namespace kv
