// The root of a tree of widgets, and what changes how a whole subtree appears.
#pragma once

#include "platform/scene/camera.h"
#include "platform/scene/visual.h"

namespace kv {

// Gives all below it a sorting order. An outermost canvas also keeps its object in front of the
// camera, covering the screen, so that one local unit is one logical pixel.
class Canvas : public Visual {
public:
  explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

  int sortingOrder;
  float planeDistance = kStageDepth;

  // The pointer as a point of the world on this canvas's plane.
  Vec3 PointerInWorld() const;

  void OnEnable() override { LayOutBeforeChildren(); }
  void LayOutBeforeChildren() override;
  void Affect(Appearance& appearance) const override { appearance.sortingOrder = sortingOrder; }
};

// Fades its object and all below it.
class Group : public Visual {
public:
  float opacity = 1;
  bool takesPresses = true;

  void Affect(Appearance& appearance) const override;
};

// Cuts its object and all below it to its rectangle, for drawing and for presses.
class Clipper : public Visual {
public:
  void Affect(Appearance& appearance) const override { appearance.ClipToRect(); }
};

// Passes its object and all below it by while they lie wholly outside the clip, for the items of a
// long list, most of which are out of view at any time: nothing of them would be drawn or pressed,
// but each would still be visited, and each of its pieces would find that out for itself. All
// below must stay within `margin` of the object's rectangle.
class Culler : public Visual {
public:
  explicit Culler(float margin) : margin(margin) {}

  float margin;

  void Affect(Appearance& appearance) const override;
};

}  // namespace kv
