/*
 * Plays the tutorial as an obedient user: it waits until a pop-up or the pointer hand asks for
 * something, then taps the accept button or copies the gesture. Where the tutorial stands is read
 * from the recorded start and end events. If a pop-up and the hand show together, the pop-up is
 * answered first.
 */
#include "support/tutorial_driver.h"

#include "core/overlays/ui_overlay_kvq.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tutorial/tutorial_pointer_hand.h"

namespace kv {
namespace {

using Step = TutorialDriver::Step;

std::vector<Step> StepsOf(const EventRecorder<Step, int>& recorder) {
  std::vector<Step> steps;
  for (const auto& [step, number] : recorder.Calls()) steps.push_back(step);
  return steps;
}

// That of the topmost pop-up. Hints have none.
Handle<Button> AcceptButton() {
  Handle<Button> button;
  for (const auto& overlay : FindAll<UIOverlayKVQ>()) {
    if (overlay->btnAccept) button = overlay->btnAccept;
  }
  return button;
}

// Where the fingertip is on the screen while the hand stands at `position`.
Vec2 FingertipAt(Vec3 position) {
  // The hand's object and its image sit apart, so their present distance is added to `position`.
  // The hand has to exist.
  const TutorialPointerHand& hand = *TutorialPointerHand::instance;
  const Vec3 offset = hand.img->GetObject().Position() - hand.GetObject().Position();
  return Camera::Main().WorldToScreen(position + offset);
}

}  // namespace

void TutorialDriver::Begin() {
  game_.Launch();
  game_.WaitForScene("Tutorial");
  WaitForGuidance();
}

bool TutorialDriver::IsPointing() {
  const Handle<TutorialPointerHand> hand = TutorialPointerHand::instance;
  return hand && hand->img->IsRunning();
}

bool TutorialDriver::IsAsking() {
  return AcceptButton() || IsPointing();
}

void TutorialDriver::WaitForGuidance() {
  // PlayerFree asks for nothing, so without it here the wait would run into its time limit.
  game_.RunUntil("the tutorial shows what to do",
                 [&] { return IsAsking() || Current() == Step::PlayerFree; });
}

void TutorialDriver::Obey() {
  WaitForGuidance();
  if (const Handle<Button> accept = AcceptButton()) {
    game_.Tap(accept->GetObject());
  } else if (IsPointing()) {
    CopyGesture();
  }
}

void TutorialDriver::ObeyUntil(Step step) {
  constexpr int kMostActions = 40;
  for (int actions = 0; actions < kMostActions; ++actions) {
    // The step is compared only after the wait, since it can change meanwhile, and before obeying,
    // so the wanted step is left undone for the caller.
    WaitForGuidance();
    if (Current() == step) return;
    Obey();
  }
  throw std::runtime_error("The tutorial did not get to the step");
}

void TutorialDriver::CopyGesture() {
  Make(ShownGesture());
}

TutorialDriver::Gesture TutorialDriver::ShownGesture() {
  const TutorialPointerHand& hand = *TutorialPointerHand::instance;
  // These are screen positions of this moment; after a resize the gesture has to be asked for
  // again.
  return {FingertipAt(hand.fromPos), FingertipAt(hand.toPos)};
}

void TutorialDriver::Make(const Gesture& gesture, float hold, int frames) {
  game_.Press(gesture.from);
  game_.Run(hold);
  game_.MoveTo(gesture.to, frames);
  game_.Release();
  game_.Frames();
}

std::vector<Step> TutorialDriver::Started() const {
  return StepsOf(started_);
}

std::vector<Step> TutorialDriver::Ended() const {
  return StepsOf(ended_);
}

}  // namespace kv
