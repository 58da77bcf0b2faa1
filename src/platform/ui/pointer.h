// Who gets a press: widgets that take the pointer, and the routing between them.
#pragma once

#include <vector>

#include "platform/scene/visual.h"

namespace kv {

// Takes the presses that land in its object's rectangle, so that nothing behind it gets them. By
// itself it is a backdrop. Images and labels never take presses.
class PointerTarget : public Visual {
public:
  bool TakesPresses() const final { return true; }

  // Widens the area that can be pressed, in local units.
  float reach = 0;

  virtual void OnPress() {}
  // The press ended or turned into a drag.
  virtual void OnRelease() {}
  // Released over the same target, with no drag in between.
  virtual void OnClick() {}
  virtual bool IsSelectable() const { return false; }

  // A drag goes to the pressed target or the nearest one above it that takes drags.
  virtual bool TakesDrags() const { return false; }
  virtual void OnDragBegin() {}
  virtual void OnDrag() {}
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*notches*/) {}

  std::optional<int> SortingOrder(const Appearance& appearance) const override;

protected:
  // The pointer in the coordinates of this target's object.
  Vec2 LocalPointer() const;
};

// The objects with a PointerTarget under a point of the screen, topmost first.
std::vector<Handle<Object>> RaycastWidgets(Vec2 screen);

// Where an object's rectangle is on the screen.
Rect ScreenRect(const Object& object);

class Pointer {
public:
  // The button or field that the last press landed on; empty when it landed on neither.
  static Handle<Object> Selected() { return selected_; }
  static void Select(Handle<Object> object) { selected_ = object; }

private:
  friend class Engine;
  static void Route();
  static void Press();
  static void Hold();
  static void Release();

  static inline Handle<Object> selected_;
  static inline Handle<PointerTarget> pressed_;
  static inline Handle<PointerTarget> dragged_;
  static inline Vec2 pressedAt_{0};
};

}  // namespace kv
