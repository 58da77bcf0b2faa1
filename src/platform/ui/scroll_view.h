// A window onto a larger child, moved by dragging and by the wheel, with inertia.
#pragma once

#include "platform/ui/pointer.h"

namespace kv {

// The content is a child; its anchored position is the scroll offset, and where it rests at offset
// zero (top or bottom) is decided by its anchors and pivot.
class ScrollView : public PointerTarget {
public:
  enum class Axis { Horizontal, Vertical };
  explicit ScrollView(Axis axis = Axis::Vertical) : axis_(static_cast<int>(axis)) {}

  Handle<Object> content;
  // Of the content, in local units a second.
  Vec2 velocity{0};

  // 0 shows the bottom or left end of the content, 1 the top or right end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // The part of the content that is in view, up to 1.
  float VisibleFraction() const;
  bool IsDragging() const { return dragging_; }

  void Affect(Appearance& appearance) const override;
  void LayOutAfterChildren() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  bool TakesDrags() const override { return true; }
  void OnPress() override { velocity = {0, 0}; }
  void OnDragBegin() override;
  void OnDrag() override;
  void OnDragEnd() override { dragging_ = false; }
  void OnWheel(float notches) override;

private:
  // The offsets at which the content's high end and its low end meet the window's.
  struct Range {
    float min;
    float max;
  };
  Range OffsetRange() const;
  float& Offset() const;

  int axis_;
  bool dragging_ = false;
  float lastPointer_ = 0;
};

}  // namespace kv
