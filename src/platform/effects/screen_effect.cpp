#include "platform/effects/screen_effect.h"

#include "platform/effects/soft_pictures.h"
#include "platform/render/draw_list.h"

namespace kv {
namespace {

// The square inside the hole's rim, so that only the screen's corners reach full strength.
const Rect kVignettePart{{0.146f, 0.146f}, {0.854f, 0.854f}};

}  // namespace

void ScreenEffect::Draw(DrawList& list, const Appearance& appearance) const {
  const Rect screen{{0, 0}, list.ScreenSize()};
  const float strength = color.a * appearance.opacity;
  list.AddPatch({{}, material.tint.Faded(strength), Blend::Multiply}, {screen}, {});
  list.AddPatch({{}, material.lift.Faded(strength), Blend::Add}, {screen}, {});
  list.AddPatch({{SoftHole()}, material.vignette.Faded(strength)}, {screen, kVignettePart}, {});
}

}  // namespace kv
