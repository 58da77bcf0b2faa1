#include "tutorial/home/lineup_sequences.h"

#include <optional>

#include "collection/lineup/line_up_manager.h"
#include "collection/lineup/lineup_card.h"
#include "core/events/line_up_event_manager.h"
#include "core/overlays/ui_overlay_manager.h"
#include "core/translations/i18n_dictionary.h"
#include "platform/ui/button.h"
#include "tutorial/lineup_tutorial_manager.h"
#include "tutorial/tutorial_pointer_hand.h"

namespace kv {
namespace {

// Time for the grid to be sorted and laid out.
constexpr float kSettleSeconds = 0.1f;
constexpr float kTapSeconds = 1;
// How far within a corner the finger presses, as shares of the target's width and height.
constexpr Vec2 kButtonCornerInset{0.06f, 0.02f};
constexpr Vec2 kCardCornerInset{0.1f, 0.1f};

}  // namespace

void LineupSequenceBase::ShowHint(std::string_view key, std::string_view fallback) {
  if (overlay) return;
  lm = Find<LineUpManager>();
  overlay = UIOverlayManager::CreateLineupInfoPopupTutorial(
      I18NDictionary::Get("lineup_tutorial", key, fallback), {});
}

namespace {

// The hand hangs down and to the right of its fingertip. On a button the finger presses near its
// lower right corner, which leaves the caption in the middle to be read; on a card near its upper
// right corner, clear of its cost, so that the glove hangs beside the card rather than over its
// face, name and numbers.
Vec3 TapPoint(const Object& target, TapSpot spot) {
  const Rect area = target.WorldRect();
  const Vec2 size = area.Size();
  const float z = target.Position().z;
  if (spot == TapSpot::ButtonCorner) {
    return {area.max.x - size.x * kButtonCornerInset.x, area.min.y + size.y * kButtonCornerInset.y,
            z};
  }
  return {area.max.x - size.x * kCardCornerInset.x, area.max.y - size.y * kCardCornerInset.y, z};
}

}  // namespace

Routine LineupSequenceBase::PointAt(Handle<Object> target, TapSpot spot) {
  std::optional<Vec3> shown;
  while (target) {
    if (shown != TapPoint(*target, spot)) {
      shown = TapPoint(*target, spot);
      TutorialPointerHand::LerpToPosition(*shown, *shown, kTapSeconds, true);
    }
    co_await NextFrame();
  }
}

void LineupSequenceBase::EndSequence() {
  if (!overlay) return;  // It has ended already.
  StopAllRoutines();
  TutorialPointerHand::Stop();
  LineupSequenceBase::CleanUp();
  LineupTutorialManager::instance->StartNextSequence();
}

void LineupSequenceBase::CleanUp() {
  if (const auto hint = std::exchange(overlay, nullptr)) hint->Close();
}

void SelectNotLinedUpCardSequence::OnEnable() {
  Listen(LineUpEventManager::ClickCard, &SelectNotLinedUpCardSequence::OnClickCard);
  Listen(LineUpEventManager::UnselectCard, &SelectNotLinedUpCardSequence::OnUnselectedCard);
}

void SelectNotLinedUpCardSequence::StartSequence() {
  ShowHint("select_not_linedup", "Select the card you want to use.");
  StopAllRoutines();
  StartRoutine(OfferFirstCard());
}

Routine SelectNotLinedUpCardSequence::OfferFirstCard() {
  // Before the wait, or a quick tap on any card would end the step.
  lm->SetBlockCards(true);
  co_await Seconds(kSettleSeconds);
  const Handle<LineupCard> target = lm->GetNotLinedUpCard();
  target->blocked = false;
  co_await PointAt(target->GetObject(), TapSpot::CardCorner);
}

void SelectNotLinedUpCardSequence::OnClickCard(Object& card, int /*pos*/) {
  if (!card.Get<LineupCard>()->blocked) EndSequence();
}

void PressUseButtonSequence::OnEnable() {
  Listen(LineUpEventManager::ChangeCard, &PressUseButtonSequence::OnChangingCard);
}

void PressUseButtonSequence::StartSequence() {
  ShowHint("press_use_button", "Press the use button.");
  taught_ = lm->GetUnblockedCard();
  AllowOtherButtons(false);
  StartRoutine(OfferUseButton());
}

Routine PressUseButtonSequence::OfferUseButton() {
  co_await Seconds(kSettleSeconds);
  if (taught_) co_await PointAt(taught_->useButton, TapSpot::ButtonCorner);
}

// An upgrade would close the very buttons that the hand points at.
void PressUseButtonSequence::AllowOtherButtons(bool allowed) {
  if (!taught_) return;
  for (const auto& button : {taught_->infoButton, taught_->improveButton}) {
    button->Get<Button>()->interactable = allowed;
  }
}

void PressUseButtonSequence::CleanUp() {
  LineupSequenceBase::CleanUp();
  AllowOtherButtons(true);
}

void ChangePlayerSequence::OnEnable() {
  Listen(LineUpEventManager::CardSwapDone, &ChangePlayerSequence::OnCardChanged);
}

void ChangePlayerSequence::StartSequence() {
  ShowHint("select_card_to_swap", "Select the card you want to swap.");
}

}  // namespace kv
