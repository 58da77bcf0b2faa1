/*
 * Shows the free box either as counting down or as ready to open. SetData takes the record shared
 * with the store and draws it, and BoxesManager then calls SetTimer once a second until the
 * countdown ends. The state methods write the status back into the record. Apart from SetData and
 * OpenBox, the methods that read the record expect SetData to have supplied one.
 */
#include "economy/boxes/free_box_controller.h"

#include "core/display/display.h"
#include "core/translations/durations.h"
#include "core/translations/i18n_dictionary.h"
#include "economy/boxes/box_services.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

}  // namespace

void FreeBoxController::SetData(std::shared_ptr<FreeBoxData> record) {
  if (!record) return;
  data = std::move(record);
  UpdateInterfaceData();
}

void FreeBoxController::UpdateInterfaceData() {
  // Goes first, because SetCanOpenState replaces the text that this writes.
  UpdateTimer();
  if (data->status == BoxStatus::WaitingTimeout) SetTimeoutState();
  if (data->status == BoxStatus::ReadyToOpen) SetCanOpenState();
}

// A blank stands in for the hours when there are none.
void FreeBoxController::UpdateTimer() {
  if (!countdownText) return;
  const bool isCounting = data->status == BoxStatus::WaitingTimeout;
  const std::string time = isCounting ? DurationText(data->timeLeft, {.days = false}) : "";
  // Full days drop out before the test for hours: 1800 seconds leave less than an hour and get the
  // blank, 5400 do not.
  countdownText->text = data->timeLeft % kDay < kHour ? " " + time : time;
}

// One ready box fills the first picture, two or more fill both.
void FreeBoxController::UpdateSprites() {
  if (!imageBox1) return;
  imageBox1->sprite = data->amount > 0 ? availableBox : emptyBox;
  if (imageBox2) imageBox2->sprite = data->amount > 1 ? availableBox : emptyBox;
}

void FreeBoxController::SetTimer(int time) {
  // Keeps a finished countdown from adding a box every second: the tick at 0 raises the amount
  // from 0 to 1 and sets ReadyToOpen, so the next tick ends here.
  if (data->status != BoxStatus::WaitingTimeout) return;
  data->timeLeft = time;
  if (time > 0) return UpdateTimer();
  ++data->amount;
  SetCanOpenState();
}

void FreeBoxController::SetTimeoutState() {
  data->status = BoxStatus::WaitingTimeout;
  UpdateTimer();
  ShowReady(false);
  UpdateSprites();
}

void FreeBoxController::SetCanOpenState() {
  data->status = BoxStatus::ReadyToOpen;
  if (countdownText) {
    countdownText->text = I18NDictionary::Get("buttons", "button_open", "OPEN");
    ShowReady(true);
  }
  UpdateSprites();
}

void FreeBoxController::ShowReady(bool isReady) {
  if (openButton) openButton->interactable = isReady;
  SetShown(openText, isReady);
  SetShown(countdownText, !isReady);
  if (panel) panel->sprite = isReady ? openPanel : waitingPanel;
}

void FreeBoxController::OpenBox() {
  Find<BoxServices>()->OpenFreeBox();
}

}  // namespace kv
