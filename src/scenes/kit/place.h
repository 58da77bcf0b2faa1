// Where a piece goes inside its parent, in logical pixels.
#pragma once

#include <string>

#include "platform/scene/object.h"

namespace kv::kit {

// An anchored rectangle. It turns and scales about its centre unless it is given another pivot.
struct Place {
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  Vec2 position{0};
  Vec2 size{0};  // Added to the span of the anchors.
  Vec2 pivot = anchor::kCenter;

  // The same rectangle with another pivot, which also stays put when the piece grows.
  Place Pivot(Vec2 point) const;
  void ApplyTo(Object& object) const;
};

// With its centre x to the right of the parent's centre and y above it.
Place At(float x, float y, float width, float height);
// The same, from any point of the parent: a badge On(anchor::kTopRight, ...).
Place On(Vec2 point, float x, float y, float width, float height);
// In the middle, or wherever a row, column or grid puts it.
Place Sized(float width, float height);

// Against an edge or a corner. Towards a named edge, x or y is the gap between that edge of the
// parent and of the piece; the other is an offset from the middle, as for At.
Place TopLeft(float x, float y, float width, float height);
Place Top(float x, float y, float width, float height);
Place TopRight(float x, float y, float width, float height);
Place Left(float x, float y, float width, float height);
Place Right(float x, float y, float width, float height);
Place BottomLeft(float x, float y, float width, float height);
Place Bottom(float x, float y, float width, float height);
Place BottomRight(float x, float y, float width, float height);

// Over the whole parent, less the insets; negative ones overhang.
Place Stretch(float inset = 0);
Place Stretch(float left, float top, float right, float bottom);
// Across the parent's width less `sides` at each end, `gap` away from the edge.
Place AlongTop(float gap, float height, float sides = 0);
Place AlongBottom(float gap, float height, float sides = 0);

// What a piece is added to: an object, or the object of a component.
struct Parent {
  Parent(Object& object) : object(object) {}
  Parent(const Component& component) : object(component.GetObject()) {}
  Object& object;
};

// An empty object, to hold others.
Object& AddBox(Parent parent, std::string name, const Place& place = Stretch());

// Deactivates a piece and hands it back: logic.tick = Hidden(AddIcon(...)).
template <typename Piece>
Piece& Hidden(Piece& piece) {
  Parent(piece).object.SetActive(false);
  return piece;
}

}  // namespace kv::kit
