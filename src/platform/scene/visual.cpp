#include "platform/scene/visual.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/camera.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

class Stacker {
public:
  Stacker(std::vector<StackedVisual>& stack, bool (*wanted)(Visual&))
      : stack(stack), wanted_(wanted) {
    stack.clear();
  }

  void AddChildren(const Object& parent, const Affine& toWorld, const Appearance& appearance) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
      if (parent.Child(i).IsActive()) Add(parent.Child(i), toWorld, appearance);
    }
  }

  std::vector<StackedVisual>& stack;

private:
  void Add(const Object& object, const Affine& parentToWorld, Appearance appearance) {
    const Affine toWorld = parentToWorld * object.LocalToParent(appearance.rect);
    appearance.rect = object.RectIn(appearance.rect);
    if (!object.Visuals().empty()) appearance.projection = view_.Project(toWorld);

    for (const Visual* visual : object.Visuals()) {
      if (visual->IsRunning()) visual->Affect(appearance);
    }
    if (appearance.outOfView) return;
    for (Visual* visual : object.Visuals()) {
      if (!visual->IsRunning() || (wanted_ && !wanted_(*visual))) continue;
      if (const auto order = visual->SortingOrder(appearance)) {
        stack.push_back({visual, *order, appearance});
      }
    }
    AddChildren(object, toWorld, appearance);
  }

  bool (*wanted_)(Visual&);
  View view_ = Camera::Main();
};

// One layout that fails is reported, and leaves the rest of the screen to be laid out. By index,
// since a layout may give its object more visuals.
void RunLayouts(Object& object, void (Visual::*step)()) {
  for (std::size_t i = 0; i < object.Layouts().size(); ++i) {
    Visual& visual = *object.Layouts()[i];
    if (!visual.IsEnabled()) continue;
    try {
      (visual.*step)();
    } catch (const std::exception& failure) {
      ReportFailure("the layout of " + object.Path(), failure.what());
    }
  }
}

}  // namespace

void Appearance::ClipToRect() {
  const Rect own = projection.ScreenBounds(rect);
  clip = clip ? clip->Intersection(own) : own;
}

std::vector<StackedVisual> StackVisuals() {
  std::vector<StackedVisual> stack;
  StackVisuals(stack);
  return stack;
}

// A stable sort by order. A screen has only a few orders, so each entry goes straight to its
// place; the buffers are kept from frame to frame, as large ones are costly to get each time.
void StackVisuals(std::vector<StackedVisual>& stack, bool (*wanted)(Visual&)) {
  Stacker stacker(stack, wanted);
  stacker.AddChildren(SceneRoot(), {}, {});

  thread_local std::vector<int> orders;
  orders.clear();
  for (const StackedVisual& entry : stack) {
    const auto at = std::ranges::lower_bound(orders, entry.order);
    if (at == orders.end() || *at != entry.order) orders.insert(at, entry.order);
  }
  if (orders.size() < 2) return;
  thread_local std::vector<std::size_t> starts;
  starts.assign(orders.size() + 1, 0);
  const auto bucket = [](int order) {
    return static_cast<std::size_t>(std::ranges::lower_bound(orders, order) - orders.begin());
  };
  for (const StackedVisual& entry : stack) ++starts[bucket(entry.order) + 1];
  for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
  thread_local std::vector<StackedVisual> sorted;
  sorted.resize(stack.size());
  for (StackedVisual& entry : stack) sorted[starts[bucket(entry.order)]++] = std::move(entry);
  std::swap(stack, sorted);
}

void LayOut(Object& object) {
  RunLayouts(object, &Visual::LayOutBeforeChildren);
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActive()) LayOut(object.Child(i));
  }
  RunLayouts(object, &Visual::LayOutAfterChildren);
}

}  // namespace kv
