#include "platform/scene/visual.h"

#include "platform/base/log.h"
#include "platform/scene/camera.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

class Stacker {
public:
  void AddChildren(const Object& parent, const Affine& toWorld, const Appearance& appearance) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
      if (parent.Child(i).IsActive()) Add(parent.Child(i), toWorld, appearance);
    }
  }

  std::vector<StackedVisual> stack;

private:
  void Add(const Object& object, const Affine& parentToWorld, Appearance appearance) {
    const Affine toWorld = parentToWorld * object.LocalToParent(appearance.rect);
    appearance.rect = object.RectIn(appearance.rect);
    if (!object.Visuals().empty()) appearance.projection = view_.Project(toWorld);

    for (const Visual* visual : object.Visuals()) {
      if (visual->IsRunning()) visual->Affect(appearance);
    }
    for (Visual* visual : object.Visuals()) {
      if (!visual->IsRunning()) continue;
      if (const auto order = visual->SortingOrder(appearance)) {
        stack.push_back({visual, *order, appearance});
      }
    }
    AddChildren(object, toWorld, appearance);
  }

  View view_ = Camera::Main();
};

// One layout that fails is reported, and leaves the rest of the screen to be laid out. By index,
// since a layout may give its object more visuals.
void RunLayouts(Object& object, void (Visual::*step)()) {
  for (std::size_t i = 0; i < object.Visuals().size(); ++i) {
    Visual& visual = *object.Visuals()[i];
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
  Stacker stacker;
  stacker.AddChildren(SceneRoot(), {}, {});
  std::ranges::stable_sort(stacker.stack, {}, &StackedVisual::order);
  return std::move(stacker.stack);
}

void LayOut(Object& object) {
  RunLayouts(object, &Visual::LayOutBeforeChildren);
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActive()) LayOut(object.Child(i));
  }
  RunLayouts(object, &Visual::LayOutAfterChildren);
}

}  // namespace kv
