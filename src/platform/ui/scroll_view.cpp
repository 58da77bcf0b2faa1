/*
 * Moves a content object behind a window by changing its anchored position along one axis.
 * Dragging and the wheel write the offset directly, and a drag also leaves a speed that carries on
 * after release. None of them checks the ends: the layout pass clamps the offset and stops the
 * motion there.
 */
#include "platform/ui/scroll_view.h"

#include "platform/base/time.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kRestingSpeed = 4;
constexpr float kWheelStep = 90;
// How quickly the speed of a drag follows the finger, each second.
constexpr float kDragSpeedResponse = 15;

}  // namespace

float& ScrollView::Offset() const {
  return content->anchoredPosition[axis_];
}

ScrollView::Range ScrollView::OffsetRange() const {
  const Rect window = GetObject().LocalRect();
  const Rect inner = content->LocalRect();
  // Where the content would sit at offset zero, as its anchors have it.
  const float atZero = content->LocalPosition()[axis_] - Offset();
  // With a window from 0 to 100 and content 300 high that rests with its top at 100, the offsets
  // run from 0 to 200.
  const Range range{window.max[axis_] - inner.max[axis_] - atZero,
                    window.min[axis_] - inner.min[axis_] - atZero};
  // Content that fits the window has nowhere to scroll and stays at zero.
  return range.min < range.max ? range : Range{0, 0};
}

float ScrollView::NormalizedPosition() const {
  const auto [min, max] = OffsetRange();
  // A low offset shows the high end, hence the distance from `max`: offset 0 of 0 to 200 gives 1.
  return max > min ? Clamp01((max - Offset()) / (max - min)) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
  // The range depends on sizes that may be out of date until the layout has run.
  LayOut(GetObject());
  const auto [min, max] = OffsetRange();
  Offset() = Lerp(max, min, position);
  velocity = {0, 0};
}

float ScrollView::VisibleFraction() const {
  const float size = content->Size()[axis_];
  return size > 0 ? Clamp01(GetObject().Size()[axis_] / size) : 1;
}

void ScrollView::Affect(Appearance& appearance) const {
  appearance.ClipToRect();
}

void ScrollView::LayOutAfterChildren() {
  if (!content) return;
  const auto [min, max] = OffsetRange();
  const float clamped = std::clamp(Offset(), min, max);
  if (std::exchange(Offset(), clamped) != clamped) velocity = {0, 0};
}

void ScrollView::OnLateUpdate() {
  if (dragging_ || !content || velocity[axis_] == 0) return;
  Offset() += velocity[axis_] * Time::Delta();
  // The power makes the slowdown independent of the frame rate: a speed of 1000 is 135 after a
  // second, however many frames that took.
  velocity *= std::pow(kSpeedLeftAfterASecond, Time::Delta());
  if (std::abs(velocity[axis_]) < kRestingSpeed) velocity = {0, 0};
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity = {0, 0};
}

void ScrollView::OnDragBegin() {
  dragging_ = true;
  lastPointer_ = LocalPointer()[axis_];
  velocity = {0, 0};
}

// By steps, not from where the drag began, so that the content may change under the finger.
void ScrollView::OnDrag() {
  // A frame without duration is left out, as the speed below divides by it; its movement counts in
  // the next step.
  if (!dragging_ || !content || Time::Delta() <= 0) return;
  const float pointer = LocalPointer()[axis_];
  const float step = pointer - std::exchange(lastPointer_, pointer);
  Offset() += step;
  // Blends towards the latest speed, by a quarter at 60 frames a second, so that one uneven frame
  // doesn't decide the throw.
  velocity[axis_] = Lerp(velocity[axis_], step / Time::Delta(), Time::Delta() * kDragSpeedResponse);
}

void ScrollView::OnWheel(float notches) {
  if (!content) return;
  velocity = {0, 0};
  Offset() += notches * (axis_ == 0 ? kWheelStep : -kWheelStep);
}

}  // namespace kv
