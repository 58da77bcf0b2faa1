/*
 * Draws a stage light as a dark sheet that thins out as its intensity rises, and a spot as an
 * added glow. A stage light also looks up the brightest running spot and treats the square around
 * it separately, with a thinner sheet and a rim. A spot therefore shows in two ways: through its
 * own Draw and through the hole in the shade.
 */
#include "platform/effects/light.h"

#include "platform/effects/soft_pictures.h"
#include "platform/render/draw_list.h"
#include "platform/scene/camera.h"
#include "platform/scene/scenes.h"

namespace kv {
namespace {

constexpr Color kNightShade = Color::Hex(0x050A20, 0.8f);
constexpr Color kWarmGlow = Color::Hex(0xFFF2C8, 0.2f);

// Two strips span the full width and two pieces fill the gaps beside the hole. They must not
// overlap, because a translucent colour laid twice would show as a darker band.
void FillAround(DrawList& list, const Rect& hole, const Rect& screen, Color color) {
  for (const Rect& side :
       {Rect{screen.min, {screen.max.x, hole.min.y}}, Rect{{screen.min.x, hole.max.y}, screen.max},
        Rect{{screen.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
        Rect{{hole.max.x, hole.min.y}, {screen.max.x, hole.max.y}}}) {
    list.AddPatch({.color = color}, {side}, {});
  }
}

}  // namespace

Light::Light(Kind kind, int order) : intensity(kind == Kind::Stage ? kFullStage : 0), kind_(kind) {
  color = kind == Kind::Stage ? kNightShade : kWarmGlow;
  sortingOrder = order;
}

void Light::Draw(DrawList& list, const Appearance& appearance) const {
  if (kind_ == Kind::Stage) return DrawShade(list, appearance.opacity);
  list.AddPatch({{SoftDot()}, color.Faded(Strength() * appearance.opacity), Blend::Add},
                {LitArea()}, {});
}

Handle<Light> Light::BrightestSpot() {
  Handle<Light> brightest;
  for (const Handle<Light>& light : FindAll<Light>()) {
    if (light->kind_ != Kind::Spot || !light->IsRunning()) continue;
    // Only one spot cuts a hole; the others just add their glow. On a tie the first one found
    // stays.
    if (!brightest || light->intensity > brightest->intensity) brightest = light;
  }
  return brightest;
}

float Light::Strength() const {
  // The scale depends on the kind: 0.4 on a stage light and 4 on a spot both give 0.5.
  return Clamp01(intensity / (kind_ == Kind::Stage ? kFullStage : kFullSpot));
}

// A spot shines straight onto the stage, from however far in front of it it hangs.
Rect Light::LitArea() const {
  const Vec2 centre = Camera::Main().WorldToScreen({Vec2(GetObject().Position()), kStageDepth});
  return {centre - radius, centre + radius};
}

void Light::DrawShade(DrawList& list, float opacity) const {
  const Color shade = color.Faded((1 - Strength()) * opacity);
  if (shade.a <= 0) return;
  const Rect screen{{0, 0}, list.ScreenSize()};
  const Handle<Light> spot = BrightestSpot();
  if (!spot) return list.AddPatch({.color = shade}, {screen}, {});

  // What the spot leaves of the shade, and a rim that brings that back up to the whole of it.
  const Color left = shade.Faded(1 - spot->Strength());
  // Two layers let through the product of what each lets through, so this solves (1 - left)(1 -
  // rim) = 1 - shade. With shade 0.8 and left 0.4, rim is 1 - 0.2 / 0.6, about 0.67, and both
  // together cover 0.8 again. That way the edge of the hole meets the sheet around it without a
  // seam.
  const Color rim = shade.WithAlpha(1 - (1 - shade.a) / (1 - left.a));
  const Rect lit = spot->LitArea();
  FillAround(list, lit, screen, shade);
  list.AddPatch({.color = left}, {lit}, {});
  list.AddPatch({{SoftHole()}, rim}, {lit}, {});
}

}  // namespace kv
