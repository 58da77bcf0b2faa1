// Components that place the active children of their object.
#pragma once

#include "platform/scene/transform.h"
#include "platform/scene/visual.h"

namespace kv {

// Layouts set their children's anchors and positions anew in every frame, by their unscaled sizes.
class Layout : public Visual {
public:
  Insets padding;
  // Where the children gather when there is room to spare.
  Vec2 gravity = anchor::kCenter;
  // Resize the object to its children.
  bool fitWidth = false;
  bool fitHeight = false;

protected:
  std::vector<Object*> Items() const;
  // Resizes the object if asked to, and returns the room inside its padding.
  Rect FitTo(Vec2 contentSize) const;
  // `topLeft` is in the object's own coordinates.
  void Place(Object& item, Vec2 topLeft) const;
};

// Keeps its object out of its parent's layout, as for a background.
class IgnoreLayout : public Component {};

class LineLayout : public Layout {
public:
  float spacing;
  // Give each child the whole height of a row, or the whole width of a column.
  bool stretchAcross = false;

  void LayOutBeforeChildren() override;
  void LayOutAfterChildren() override;

protected:
  LineLayout(int axis, float spacing) : spacing(spacing), axis_(axis) {}

private:
  int axis_;
};

// From left to right.
class RowLayout : public LineLayout {
public:
  explicit RowLayout(float spacing = 0) : LineLayout(0, spacing) {}
};

// From top to bottom.
class ColumnLayout : public LineLayout {
public:
  explicit ColumnLayout(float spacing = 0) : LineLayout(1, spacing) {}
};

// Row by row, each child centred in its cell.
class GridLayout : public Layout {
public:
  explicit GridLayout(Vec2 cellSize, Vec2 spacing = {0, 0}, int columns = 0)
      : cellSize(cellSize), spacing(spacing), columns(columns) {
    gravity = anchor::kTop;
  }

  Vec2 cellSize;
  Vec2 spacing;
  int columns;  // 0 for as many as fit.

  void LayOutAfterChildren() override;
};

}  // namespace kv
