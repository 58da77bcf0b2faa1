/*
 * Fits an outermost canvas to the camera's view, and adjusts the appearance that groups and
 * cullers are handed.
 */
#include "platform/ui/canvas.h"

#include "platform/input/input.h"
#include "platform/scene/object.h"

namespace kv {

Vec3 Canvas::PointerInWorld() const {
  return Camera::Main().ScreenToWorld(Input::PointerPosition(), planeDistance);
}

void Canvas::LayOutBeforeChildren() {
  Object& object = GetObject();
  const Handle<Object> parent = object.Parent();
  // A nested canvas keeps its own layout.
  if (parent && parent->GetInParents<Canvas>()) return;

  object.SetSize(Screen::Size());
  object.SetScale(View::UnitsPerPixel(planeDistance));
  object.SetPosition(Camera::Main().position + Vec3(0, 0, planeDistance));
}

void Group::Affect(Appearance& appearance) const {
  // Multiplying lets nested fades compound: 0.5 on an incoming 0.5 gives 0.25.
  appearance.opacity *= Clamp01(opacity);
  appearance.takesPresses = appearance.takesPresses && takesPresses;
}

void Culler::Affect(Appearance& appearance) const {
  if (!appearance.clip) return;
  // The negative inset grows the rectangle by the margin on each side before it is projected.
  const Rect reach =
      appearance.projection.ScreenBounds(appearance.rect.Inset(Insets::All(-margin)));
  if (appearance.clip->Intersection(reach).IsEmpty()) appearance.outOfView = true;
}

}  // namespace kv
