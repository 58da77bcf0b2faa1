/*
 * Animates the one pointer hand with which the steps show a drag or a tap. LerpToPosition places
 * it and starts Point, which repeats press, slide and release until Stop clears lerp and hides the
 * picture.
 */
#include "tutorial/tutorial_pointer_hand.h"

#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace kv {
namespace {

constexpr float kPauseSeconds = 0.25f;

}  // namespace

void TutorialPointerHand::LerpToPosition(Vec3 fromPos, Vec3 toPos, float timeDuration,
                                         bool minusHeight) {
  TutorialPointerHand& hand = *instance;
  Object& picture = hand.img->GetObject();
  picture.SetActive(true);
  // This undoes an earlier Tilt, so a caller that wants one applies it after this call.
  picture.localRotation = kNoRotation;
  const Vec3 drop(0, minusHeight ? picture.Size().y / kHeightDivisor : kDrop, 0);
  hand.fromPos = fromPos - drop;
  hand.toPos = toPos - drop;
  hand.timeDuration = timeDuration;
  hand.lerp = true;
  hand.SetPosition(hand.fromPos);
  hand.routine.Stop();
  hand.routine = hand.StartRoutine(hand.Point());
}

void TutorialPointerHand::Stop() {
  instance->lerp = false;
  instance->img->GetObject().SetActive(false);
  instance->routine.Stop();
}

void TutorialPointerHand::Tilt(float degrees) {
  instance->img->GetObject().localRotation = RotationZ(degrees);
}

void TutorialPointerHand::SetPosition(Vec3 newPos) {
  GetObject().SetPosition(newPos);
}

void TutorialPointerHand::SetPressedSprite() {
  img->sprite = pressedSprite;
}

void TutorialPointerHand::SetUnpressedSprite() {
  img->sprite = unPressedSprite;
}

Routine TutorialPointerHand::Point() {
  while (lerp) {
    MoveAlong(0);
    SetUnpressedSprite();
    co_await Seconds(kPauseSeconds);
    SetPressedSprite();
    co_await Seconds(kPauseSeconds);
    co_await Slide();
    co_await Seconds(kPauseSeconds);
    SetUnpressedSprite();
    co_await Seconds(kPauseSeconds);
  }
}

Routine TutorialPointerHand::Slide() {
  const float start = Time::Now();
  while (lerp && Time::Now() - start < timeDuration) {
    // With a duration of 1.5, 0.75 seconds after the start give 0.5, the midpoint. A duration of 0
    // never enters the loop, so nothing is divided by it.
    MoveAlong((Time::Now() - start) / timeDuration);
    co_await EndOfFrame();
  }
}

void TutorialPointerHand::MoveAlong(float fraction) {
  // For a tap both ends are equal and the hand stays where LerpToPosition put it; Slide then just
  // holds the press.
  if (fromPos != toPos) SetPosition(Lerp(fromPos, toPos, fraction));
}

}  // namespace kv
