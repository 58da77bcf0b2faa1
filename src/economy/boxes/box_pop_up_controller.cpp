/*
 * Shows one box and carries out the user's choice. Init stores the box in bd, from which the
 * labels, prices and buttons are then filled, so bd has to be set first; ShowButtons also needs
 * bm, which OnStart looks up. While the box counts down, a routine refreshes the remaining time
 * and closes the pop-up once the box is ready. Unlocking and buying hand over to BoxServices or
 * BoxesManager and close the pop-up at once, without waiting for a reply.
 */
#include "economy/boxes/box_pop_up_controller.h"

#include "core/ads/ads_config.h"
#include "core/analytics/analytic_boxes_event_manager.h"
#include "core/areas/area_links.h"
#include "core/display/display.h"
#include "core/events/event_manager.h"
#include "core/pictures/card_image_helper.h"
#include "core/translations/durations.h"
#include "core/user/user.h"
#include "economy/boxes/box_services.h"
#include "economy/boxes/boxes_manager.h"
#include "integrations/ads/video_ads_kvq.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace kv {
namespace {

constexpr float kLabelSeconds = 0.2f;

}  // namespace

// A swipe or the back key can take the slots away from under the pop-up.
void BoxPopUpController::OnEnable() {
  Listen(EventManager::SectionLoaded, &BoxPopUpController::CloseAll);
}

void BoxPopUpController::OnStart() {
  bm = Find<BoxesManager>();
  instance = this;
}

void BoxPopUpController::Init(BoxRef box) {
  popUpBg->SetActive(true);
  boxPopUpHolder->SetActive(true);
  bd = std::move(box);
  ShowContents();
  SetPriceText();
  ShowButtons();
  SetVideoButton();
}

void BoxPopUpController::ShowContents() {
  boxImage->sprite = CardImageHelper::GetBox(bd->type);
  boxName->text = bd->name;
  divisionText->text = DivisionText(bd->division);
  cashAmount->text = bd->possibleCashPrize;
  cardAmount->text = TimesText(bd->totalCards);
  const int rare = bd->GetPossibleCardPrizeByRarity(CardRarity::Rare);
  const int epic = bd->GetPossibleCardPrizeByRarity(CardRarity::Epic);
  ShowGuarantee(rareHolder, rareAmount, rare);
  ShowGuarantee(epicHolder, epicAmount, epic);
  SetShown(guaranteesHolder, rare > 0 || epic > 0);
}

// An idle box offers the unlock when no box is counting and the purchase when one is; a counting
// box offers the acceleration and shows its time left. Any other status hides all four elements.
void BoxPopUpController::ShowButtons() {
  const bool isIdle = bd->status == BoxStatus::Idle;
  const bool isCounting = bd->status == BoxStatus::WaitingTimeout;
  SetShown(unlockButton, isIdle && !bm->IsAnyBoxInProgress());
  SetShown(buyTimeoutButton, isIdle && bm->IsAnyBoxInProgress());
  SetShown(buyAccelerateButton, isCounting);
  SetShown(timeleftHolder, isCounting);
  if (isIdle) timeButtonText->text = bm->GetBoxTimer(*bd);
  if (isCounting) {
    SetTimeLeftLabel();
    // When Init runs on a pop-up that is still open, the running routine reads the new bd on its
    // next pass, so a second one is not needed.
    if (!labelRoutine_.IsRunning()) labelRoutine_ = StartRoutine(UpdateTimerRoutine());
  }
}

// Both labels carry the same price, since BuyTimeout forwards to BuyAcceleration. Red marks a
// price above the user's coins.
void BoxPopUpController::SetPriceText() {
  for (const auto& price : {priceAccelerationText, priceBuyOutText}) {
    price->SetNumber(BoxesManager::GetTimeoutPrice(*bd));
    price->color = HasEnoughCoins() ? whitePriceColor : redPriceColor;
  }
}

void BoxPopUpController::SetTimeLeftLabel() {
  timeLeft->text = bm->GetBoxTimer(*bd);
}

// bd stays the record that Init was given, so readiness is checked on the manager's current record
// with the same id. A lookup that finds nothing lets the loop go on.
Routine BoxPopUpController::UpdateTimerRoutine() {
  while (IsRunning() && bd->status == BoxStatus::WaitingTimeout) {
    co_await Seconds(kLabelSeconds);
    SetTimeLeftLabel();
    // Once the countdown has run out, there is nothing left to pay or to watch a video for.
    const BoxRef latest = bm->GetBoxById(bd->id);
    if (latest && latest->status == BoxStatus::ReadyToOpen) co_return CloseAll();
  }
}

void BoxPopUpController::SetVideoButton() {
  const int seconds = AdsConfig::secondsReducedInBoxByVideo;
  const bool isOffered = seconds > 0 && AdsConfig::isReduceTimeBoxVideoActive;
  SetShown(reduceTimeButton, isOffered && bd->status == BoxStatus::WaitingTimeout);
  if (isOffered) reduceTimeText->text = DurationText(seconds);
}

bool BoxPopUpController::HasEnoughCoins() const {
  return User::coins >= BoxesManager::GetTimeoutPrice(*bd);
}

void BoxPopUpController::StartUnlock() {
  Find<BoxServices>()->StartBoxUnlock(bd->id);
  AnalyticBoxesEventManager::BoxBeginUnblockEvent(User::userDivision, User::userLevel,
                                                  static_cast<int>(bd->type), bd->timeLeft);
  Close();
}

void BoxPopUpController::BuyAcceleration() {
  // A shortage opens the notice and leaves the pop-up open, with nothing bought.
  if (!HasEnoughCoins()) return OpenNotEnoughCoins();
  BoxesManager::BuyOpenBox(*bd);
  AnalyticBoxesEventManager::BoxUnblockbyCoinsEvent(User::userDivision, User::userLevel,
                                                    static_cast<int>(bd->type),
                                                    BoxesManager::GetTimeoutPrice(*bd));
  Close();
}

// Starts the video and nothing more. The box id is read from bd later, by the
// reduceBoxTimeWithVideo handler, so bd has to stay set.
void BoxPopUpController::ReduceTimeWithVideo() {
  VideoAdsKVQ::instance->ShowAd("reduce_video", VideoAdType::REDUCE_BOX_TIME);
}

void BoxPopUpController::OpenNotEnoughCoins() {
  notEnoughCoinsHolder->SetActive(true);
}

void BoxPopUpController::CloseNotEnoughCoins() {
  notEnoughCoinsHolder->SetActive(false);
}

void BoxPopUpController::CloseAndGoShop() {
  AreaLinks::Call(AreaLinks::goToBuyCash);
  CloseAll();
}

// Leaves bd and the shortage notice alone; CloseAll takes the notice down as well.
void BoxPopUpController::Close() {
  labelRoutine_.Stop();
  popUpBg->SetActive(false);
  boxPopUpHolder->SetActive(false);
}

void BoxPopUpController::CloseAll() {
  Close();
  CloseNotEnoughCoins();
}

}  // namespace kv
