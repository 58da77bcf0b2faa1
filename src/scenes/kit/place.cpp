/*
 * Turns the ways of describing a rectangle into one form: anchors, an offset, an extra size and a
 * pivot. Helpers that name an edge go through Against or Along, which convert a gap between edges
 * into the offset of the centre. Nothing touches an object until ApplyTo, which AddBox calls on
 * each new child.
 */
#include "scenes/kit/place.h"

namespace kv::kit {
namespace {

// Works on one axis: 0 is the left or bottom edge, 1 the right or top, and anything between takes
// the gap as a plain offset. A gap of 10 and a width of 40 give 30 at the left edge and -30 at the
// right.
float OffsetFromEdge(float edge, float gap, float extent) {
  if (edge == 0) return gap + extent / 2;
  if (edge == 1) return -gap - extent / 2;
  return gap;
}

Place Against(Vec2 edge, float x, float y, float width, float height) {
  return On(edge, OffsetFromEdge(edge.x, x, width), OffsetFromEdge(edge.y, y, height), width,
            height);
}

Place Along(float edge, float gap, float height, float sides) {
  // The anchors already span the width, so the x size is what to take off: `sides` of 12 gives
  // -24.
  return {{0, edge}, {1, edge}, {0, OffsetFromEdge(edge, gap, height)}, {-2 * sides, height}};
}

}  // namespace

Place Place::Pivot(Vec2 point) const {
  // The position is that of the pivot, so it has to move along for the rectangle to stay put.
  // Left(0, 0, 100, 28) has its centre at x 50; with the pivot on the left edge x becomes 50 - 0.5
  // * 100 = 0.
  return {anchorMin, anchorMax, position + (point - pivot) * size, size, point};
}

void Place::ApplyTo(Object& object) const {
  object.SetAnchors(anchorMin, anchorMax);
  object.SetPivot(pivot);
  object.anchoredPosition = position;
  object.SetExtraSize(size);
}

Place At(float x, float y, float width, float height) {
  return On(anchor::kCenter, x, y, width, height);
}

Place On(Vec2 point, float x, float y, float width, float height) {
  return {point, point, {x, y}, {width, height}};
}

Place Sized(float width, float height) {
  return At(0, 0, width, height);
}

Place TopLeft(float x, float y, float width, float height) {
  return Against(anchor::kTopLeft, x, y, width, height);
}

Place Top(float x, float y, float width, float height) {
  return Against(anchor::kTop, x, y, width, height);
}

Place TopRight(float x, float y, float width, float height) {
  return Against(anchor::kTopRight, x, y, width, height);
}

Place Left(float x, float y, float width, float height) {
  return Against(anchor::kLeft, x, y, width, height);
}

Place Right(float x, float y, float width, float height) {
  return Against(anchor::kRight, x, y, width, height);
}

Place BottomLeft(float x, float y, float width, float height) {
  return Against(anchor::kBottomLeft, x, y, width, height);
}

Place Bottom(float x, float y, float width, float height) {
  return Against(anchor::kBottom, x, y, width, height);
}

Place BottomRight(float x, float y, float width, float height) {
  return Against(anchor::kBottomRight, x, y, width, height);
}

Place Stretch(float inset) {
  return Stretch(inset, inset, inset, inset);
}

Place Stretch(float left, float top, float right, float bottom) {
  // Uneven insets shift the centre by half their difference. Left 10, top 5, right 20 and bottom
  // 15 give position (-5, 5) and size (-30, -20), as y points up.
  return {anchor::kBottomLeft, anchor::kTopRight, Vec2(left - right, bottom - top) / 2.0f,
          -Vec2(left + right, top + bottom)};
}

Place AlongTop(float gap, float height, float sides) {
  return Along(1, gap, height, sides);
}

Place AlongBottom(float gap, float height, float sides) {
  return Along(0, gap, height, sides);
}

Object& AddBox(Parent parent, std::string name, const Place& place) {
  Object& box = parent.object.AddChild(std::move(name));
  // Placed at once, because callers such as AddStrip and AddCounter measure the new box straight
  // away.
  place.ApplyTo(box);
  return box;
}

}  // namespace kv::kit
