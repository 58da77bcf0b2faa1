// Components that take part in laying out, drawing or pointing, and the passes that do those.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/projection.h"
#include "platform/scene/component.h"

namespace kv {

class DrawList;

// How one object appears on the screen, after all that its ancestors did.
struct Appearance {
  Rect rect;
  Projection projection;
  int sortingOrder = 0;
  float opacity = 1;
  std::optional<Rect> clip;  // On the screen.
  bool takesPresses = true;
  // Nothing of the object or of what lies below it can be seen or pressed: all of it is passed by.
  bool outOfView = false;

  void ClipToRect();
};

class Visual : public Component {
public:
  Visual* AsVisual() final { return this; }
  // Only the pointer's targets take presses; finding the one pressed passes the rest by, which is
  // cheaper to ask than a cast.
  virtual bool TakesPresses() const { return false; }

  virtual void LayOutBeforeChildren() {}
  virtual void LayOutAfterChildren() {}
  // Changes how its own object and all below it appear.
  virtual void Affect(Appearance& /*appearance*/) const {}
  // Where it stands in the one order of all that is drawn or pressed; nothing if it is neither.
  virtual std::optional<int> SortingOrder(const Appearance& /*appearance*/) const { return {}; }
  virtual void Draw(DrawList& /*list*/, const Appearance& /*appearance*/) const {}
};

// The base of everything that is drawn.
class Graphic : public Visual {
public:
  Color color = kWhite;
  // Higher orders are drawn later; equal ones in the order of the tree. Unset, it is its canvas's.
  std::optional<int> sortingOrder;

  std::optional<int> SortingOrder(const Appearance& appearance) const override {
    return sortingOrder.value_or(appearance.sortingOrder);
  }
};

struct StackedVisual {
  Visual* visual;
  int order;
  Appearance appearance;
};

// Everything that is drawn or pressed, from the back to the front.
std::vector<StackedVisual> StackVisuals();
// The same into `stack`, whose room is kept: for what runs every frame. With `wanted`, only the
// visuals that it picks.
void StackVisuals(std::vector<StackedVisual>& stack, bool (*wanted)(Visual&) = nullptr);

// Runs the layouts of an active subtree. Every frame does this; call it to read sizes sooner.
void LayOut(Object& object);

}  // namespace kv
