/*
 * Arranges an object's active children in a line or a grid. A line may first stretch its children
 * across, before they are laid out themselves; afterwards their final sizes are measured, the
 * object is fitted to them if asked, and each child is placed from its upper left corner. The y
 * axis points up, so columns and grid rows advance towards smaller y.
 */
#include "platform/ui/layout.h"

#include "platform/scene/object.h"

namespace kv {
namespace {

// The upper left corner of something of `size` that gravitates inside `room`.
Vec2 TopLeftIn(const Rect& room, Vec2 size, Vec2 gravity) {
  // For a room from 0 to 100, a height of 20 and a vertical gravity of 1, this gives 80 + 20, the
  // room's top edge.
  return room.min + (room.Size() - size) * gravity + Vec2(0, size.y);
}

}  // namespace

std::vector<Object*> Layout::Items() const {
  std::vector<Object*> items;
  const Object& object = GetObject();
  for (int i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.Child(i);
    if (child.IsActive() && !child.Get<IgnoreLayout>()) items.push_back(&child);
  }
  return items;
}

Rect Layout::FitTo(Vec2 contentSize) const {
  Object& object = GetObject();
  Vec2 size = object.Size();
  if (fitWidth) size.x = contentSize.x + padding.left + padding.right;
  if (fitHeight) size.y = contentSize.y + padding.top + padding.bottom;
  if (fitWidth || fitHeight) object.SetSize(size);
  // Read after the resize, so that the children are placed in the new rectangle.
  return object.LocalRect().Inset(padding);
}

void Layout::Place(Object& item, Vec2 topLeft) const {
  // Taken before the anchors change. With both anchors on one point, the extra size is the whole
  // size.
  const Vec2 size = item.Size();
  item.SetAnchors(anchor::kCenter, anchor::kCenter);
  item.SetExtraSize(size);
  // Moves from the corner to the pivot: for a centred pivot and a size of 100 by 40, that is 50
  // right and 20 down.
  item.SetLocalPosition({topLeft + size * (item.Pivot() - anchor::kTopLeft), item.localZ});
}

void LineLayout::LayOutBeforeChildren() {
  if (!stretchAcross) return;
  const int across = 1 - axis_;
  const float room = GetObject().LocalRect().Inset(padding).Size()[across];
  for (Object* item : Items()) {
    Vec2 size = item->Size();
    size[across] = room;
    item->SetSize(size);
  }
}

void LineLayout::LayOutAfterChildren() {
  const int across = 1 - axis_;
  const auto items = Items();
  Vec2 content{0};
  for (const Object* item : items) {
    const Vec2 size = item->Size();
    content[axis_] += size[axis_] + (item == items.front() ? 0 : spacing);
    content[across] = std::max(content[across], size[across]);
  }

  const Rect room = FitTo(content);
  const float direction = axis_ == 0 ? 1 : -1;
  // Gravity moves the line as a whole along its axis, but each child on its own across it.
  float along = TopLeftIn(room, content, gravity)[axis_];
  for (Object* item : items) {
    const Vec2 size = item->Size();
    Vec2 topLeft = TopLeftIn(room, size, gravity);
    topLeft[axis_] = along;
    Place(*item, topLeft);
    along += direction * (size[axis_] + spacing);
  }
}

void GridLayout::LayOutAfterChildren() {
  const auto items = Items();
  const int count = static_cast<int>(items.size());
  const Vec2 step = cellSize + spacing;
  const float width = GetObject().LocalRect().Inset(padding).Size().x;
  // A width of 320 with cells of 100 and gaps of 10 gives 330.01 / 110, so 3 in a row. The 0.01
  // keeps a rounding error from losing a column that just fits.
  const int perRow =
      columns > 0 ? columns : std::max(1, static_cast<int>((width + spacing.x + 0.01f) / step.x));
  const int rows = (count + perRow - 1) / perRow;
  // Without children there are no rows, and taking off the spacing would leave a negative height.
  const Vec2 content = glm::max(Vec2(perRow, rows) * step - spacing, Vec2(0));

  const Vec2 origin = TopLeftIn(FitTo(content), content, gravity);
  for (int i = 0; i < count; ++i) {
    const Vec2 inCell = (cellSize - items[i]->Size()) * 0.5f;
    Place(*items[i], origin + (Vec2(i % perRow, i / perRow) * step + inCell) * Vec2(1, -1));
  }
}

}  // namespace kv
