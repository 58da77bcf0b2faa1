/*
 * Adds boxes that carry a layout component, either directly or inside a scroll view. The three
 * scrolling variants share AddScroller, which puts a view on the box, a Content child inside it
 * and the layout on that child. Vertical views also get a bar beside Content, whose thumb reads
 * the view and places itself during layout.
 */
#include "scenes/kit/containers.h"

#include "scenes/kit/pictures.h"

namespace kv::kit {
namespace {

constexpr float kThumbWidth = 6;
constexpr float kShortestThumb = 0.12f;  // Of the track.
// Items stay clear of the scroll bar, on both sides so that they are centred.
constexpr Insets kListPadding{kGap, 8, kGap, 8};

// Shows which part of a vertical list is in view; nothing when all of it is.
class ScrollThumb : public Visual {
public:
  explicit ScrollThumb(ScrollView& view) : view_(view) {}

  // The thumb is sized and moved through its vertical anchors, as shares of the track. With a
  // quarter in view and a position of 0.5 it is 0.25 long and runs from 0.375 to 0.625. A very
  // long list stops at 0.12, and the travel is 1 - length, so that the thumb still ends exactly at
  // the top.
  void LayOutBeforeChildren() override {
    const float length = std::max(kShortestThumb, view_->VisibleFraction());
    Object& thumb = GetObject();
    // Clamped, so that a position outside 0 to 1 cannot push the thumb off the track.
    const float bottom = Clamp01(view_->NormalizedPosition()) * (1 - length);
    thumb.SetAnchors({thumb.AnchorMin().x, bottom}, {thumb.AnchorMax().x, bottom + length});
  }

  void Affect(Appearance& appearance) const override {
    // Made transparent rather than inactive, so it keeps its link to the view and shows again once
    // the content outgrows it.
    if (view_->VisibleFraction() >= 1) appearance.opacity = 0;
  }

private:
  Handle<ScrollView> view_;
};

template <typename Arrangement, typename... Args>
ScrollParts AddScroller(Object& object, ScrollView::Axis axis, Args... args) {
  const bool vertical = axis == ScrollView::Axis::Vertical;
  // Content spans the view across the scrolling direction and starts with no extent along it. The
  // pivot on the leading edge keeps the first item in place while the fitted side grows.
  const Place start = vertical ? AlongTop(0, 0).Pivot(anchor::kTop)
                               : Place{anchor::kBottomLeft, anchor::kTopLeft}.Pivot(anchor::kLeft);
  auto& view = object.Add<ScrollView>(axis);
  Object& content = AddBox(object, "Content", start);
  view.content = content;
  auto& layout = content.Add<Arrangement>(args...);
  layout.padding = kListPadding;
  layout.fitHeight = vertical;
  layout.fitWidth = !vertical;
  if (vertical) {
    // The bar is a child of the view's object and not of Content, so it does not scroll along. Its
    // centre is 5 inside the right edge and it is 6 wide, so it covers 2 to 8 from that edge; the
    // -16 leaves 8 free at each end.
    const Place track{
        anchor::kBottomRight, anchor::kTopRight, {-kThumbWidth + 1, 0}, {kThumbWidth, -16}};
    Image& thumb = AddImage(AddBox(object, "ScrollBar", track), "Thumb", Stretch(),
                            "Kit/ScrollThumb", kMist.WithAlpha(0.6f));
    thumb.GetObject().Add<ScrollThumb>(view);
  }
  return {object, view, content, layout};
}

}  // namespace

Object& AddRow(Parent parent, std::string name, const Place& place, float spacing, Vec2 gravity) {
  Object& row = AddBox(parent, std::move(name), place);
  row.Add<RowLayout>(spacing).gravity = gravity;
  return row;
}

Object& AddColumn(Parent parent, std::string name, const Place& place, float spacing,
                  Vec2 gravity) {
  Object& column = AddBox(parent, std::move(name), place);
  column.Add<ColumnLayout>(spacing).gravity = gravity;
  return column;
}

Object& AddGrid(Parent parent, std::string name, const Place& place, Vec2 cell, Vec2 spacing) {
  Object& grid = AddBox(parent, std::move(name), place);
  grid.Add<GridLayout>(cell, spacing);
  return grid;
}

ScrollParts AddScrollList(Parent parent, std::string name, const Place& place, float spacing) {
  ScrollParts list = AddScroller<ColumnLayout>(AddBox(parent, std::move(name), place),
                                               ScrollView::Axis::Vertical, spacing);
  // ScrollParts holds a plain Layout&, so the column is looked up on Content by its own type.
  list.content.Get<ColumnLayout>()->stretchAcross = true;
  return list;
}

ScrollParts AddScrollGrid(Parent parent, std::string name, const Place& place, Vec2 cell,
                          Vec2 spacing) {
  return AddScroller<GridLayout>(AddBox(parent, std::move(name), place), ScrollView::Axis::Vertical,
                                 cell, spacing);
}

ScrollParts AddScrollRow(Parent parent, std::string name, const Place& place, float spacing) {
  return AddScroller<RowLayout>(AddBox(parent, std::move(name), place),
                                ScrollView::Axis::Horizontal, spacing);
}

}  // namespace kv::kit
