/*
 * Finds the targets under the pointer and turns its state in each frame into calls of their hooks.
 * A press remembers its target; it then either ends as a click or, once the pointer has moved far
 * enough, becomes a drag that may belong to an ancestor. Pressed and dragged targets are kept in
 * handles between frames and are checked again before a hook runs.
 */
#include "platform/ui/pointer.h"

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/object.h"

namespace kv {
namespace {

// In logical pixels. A finger that moves further is dragging, not clicking.
constexpr float kDragThreshold = 16;

bool Covers(const PointerTarget& target, const Appearance& appearance, Vec2 screen) {
  // What is clipped away can't be pressed, even within the target's reach.
  if (appearance.clip && !appearance.clip->Contains(screen)) return false;
  const auto local = appearance.projection.ToLocal(screen);
  return local && appearance.rect.Inset(Insets::All(-target.reach)).Contains(*local);
}

std::vector<PointerTarget*> TargetsAt(Vec2 screen) {
  thread_local std::vector<StackedVisual> stack;  // Its room is kept, as a drag asks each frame.
  StackVisuals(stack, [](Visual& visual) { return visual.TakesPresses(); });
  std::vector<PointerTarget*> targets;
  for (const StackedVisual& entry : stack) {
    auto& target = static_cast<PointerTarget&>(*entry.visual);  // The only ones stacked.
    if (Covers(target, entry.appearance, screen)) targets.push_back(&target);
  }
  // The stack runs from back to front; callers want the topmost first.
  std::ranges::reverse(targets);
  return targets;
}

Handle<PointerTarget> TopTarget() {
  const auto targets = TargetsAt(Input::PointerPosition());
  return targets.empty() ? nullptr : targets.front();
}

// Climbs from the target through its ancestors and takes the first running target that accepts
// drags, such as the scroll view around a button.
Handle<PointerTarget> DragTaker(Handle<PointerTarget> target) {
  if (!target) return nullptr;
  for (Handle<Object> object = target->GetObject(); object; object = object->Parent()) {
    for (Visual* visual : object->Visuals()) {
      auto* candidate = dynamic_cast<PointerTarget*>(visual);
      if (candidate && candidate->IsRunning() && candidate->TakesDrags()) return candidate;
    }
  }
  return nullptr;
}

void Tell(Handle<PointerTarget> target, void (PointerTarget::*hook)()) {
  // The target may have gone or stopped since it was remembered, or since the hook before this
  // one.
  if (!target || !target->IsRunning()) return;
  Guarded(target->GetObject().Path(), [&] { (*target.*hook)(); });
}

}  // namespace

std::optional<int> PointerTarget::SortingOrder(const Appearance& appearance) const {
  if (!appearance.takesPresses) return std::nullopt;
  return appearance.sortingOrder;
}

Vec2 PointerTarget::LocalPointer() const {
  const Projection projection = Camera::Main().Project(GetObject().LocalToWorld());
  // Falls back to the object's origin where the pointer has no local point.
  return projection.ToLocal(Input::PointerPosition()).value_or(Vec2(0));
}

std::vector<Handle<Object>> RaycastWidgets(Vec2 screen) {
  std::vector<Handle<Object>> objects;
  for (const PointerTarget* target : TargetsAt(screen)) objects.emplace_back(target->GetObject());
  return objects;
}

Rect ScreenRect(const Object& object) {
  return Camera::Main().Project(object.LocalToWorld()).ScreenBounds(object.LocalRect());
}

void Pointer::Route() {
  if (Input::PointerWentDown()) {
    Press();
  } else if (Input::HasTouch()) {
    Hold();
  }
  // Not an alternative to the press above: a tap that begins and ends within one frame still gets
  // both.
  if (Input::PointerWentUp()) Release();
  if (Input::Wheel() == 0) return;
  if (const auto taker = DragTaker(TopTarget())) {
    Guarded(taker->GetObject().Path(), [&] { taker->OnWheel(Input::Wheel()); });
  }
}

void Pointer::Press() {
  pressed_ = TopTarget();
  pressedAt_ = Input::PointerPosition();
  // A press on anything that isn't selectable, or on nothing, takes the selection away.
  selected_ = pressed_ && pressed_->IsSelectable() ? &pressed_->GetObject() : nullptr;
  Tell(pressed_, &PointerTarget::OnPress);
}

void Pointer::Hold() {
  if (pressed_ && glm::distance(Input::PointerPosition(), pressedAt_) > kDragThreshold) {
    dragged_ = DragTaker(pressed_);
    // Emptying `pressed_` turns the press into a drag for good: this block doesn't run again for
    // it, and its release is no click. That holds even if nobody takes the drag.
    Tell(std::exchange(pressed_, nullptr), &PointerTarget::OnRelease);
    Tell(dragged_, &PointerTarget::OnDragBegin);
  }
  Tell(dragged_, &PointerTarget::OnDrag);
}

void Pointer::Release() {
  const auto pressed = std::exchange(pressed_, nullptr);
  // Settled before the hooks run, as they may change what lies under the pointer.
  const bool isClick = pressed && !Input::PointerWasCancelled() && pressed == TopTarget();
  Tell(std::exchange(dragged_, nullptr), &PointerTarget::OnDragEnd);
  Tell(pressed, &PointerTarget::OnRelease);
  if (isClick) Tell(pressed, &PointerTarget::OnClick);
}

}  // namespace kv
