/*
 * Makes the building blocks that effects are put together from: animated pictures (flash, ring,
 * emblem) and particle bursts (sparks, puffs, risers, confetti). The pictures carry a clip whose
 * times derive from the given duration or delay, while the particle pieces go through AddParticles
 * or set up a system of their own. Positions count from the centre of the effect object, with y
 * pointing up.
 */
#include "scenes/match_view/effects/effect_pieces.h"

#include <fmt/core.h>

namespace kv {

using namespace kit;

namespace {

// Height of a token's feet relative to the centre of its effect; ground rings and risers start
// here.
constexpr float kFeet = -56;

}  // namespace

Sprite EffectPicture(std::string_view name) {
  return RequirePicture(fmt::format("MatchView/Effects/{}", name));
}

ParticleSystem& AddParticles(Parent parent, std::string name, Vec2 position,
                             ParticleSettings settings) {
  // The box has no size and serves as the origin of the emitter; the spread comes from the shape
  // and area in `settings`.
  return AddBox(parent, std::move(name), At(position.x, position.y, 0, 0))
      .Add<ParticleSystem>(std::move(settings));
}

void AddFlash(Object& effect, Color color, float size, float seconds) {
  Object& glow = AddGlow(effect, "Flash", Sized(size, size), color).GetObject();
  // The glow reaches full size in the first quarter and fades over the rest: for 1.2 s it peaks at
  // 0.3 s.
  Animate(glow, Clip(seconds)
                    .Scale(glow, {{0, 0.4f}, {seconds * 0.25f, 1, Ease::Out}})
                    .Opacity(glow, {{seconds * 0.25f, 1}, {seconds, 0}}));
}

void AddGroundRing(Object& effect, Color color, float width, float delay) {
  // The height is 0.42 of the width, which makes the circle look as if it lay on the ground: 234
  // wide gives about 98 high.
  const Place place = At(0, kFeet, width, width * 0.42f);
  Object& ring = AddImage(effect, "Ring", place, "Kit/Ring", color).GetObject();
  const float end = delay + 0.6f;
  // Scale 0 keeps the ring unseen until `delay` has passed. With a delay of 0.3 it spreads from
  // 0.3 to 0.9 s and begins to fade at 0.55 s.
  Animate(ring, Clip(end)
                    .Scale(ring, {{delay, 0}, {end, 1, Ease::Out}})
                    .Opacity(ring, {{delay + 0.25f, 1}, {end, 0}}));
}

void AddSparks(Object& effect, Color color, int count, float speed) {
  // Streaks start on a ring around the centre rather than in one point, and are turned along their
  // flight. Speeds vary from 60 per cent to the full value, so 420 gives 252 to 420.
  AddParticles(effect, "Sparks", {0, 0},
               {.sprite = EffectPicture("Streak"),
                .bursts = {{0, count}},
                .loop = false,
                .lifetime = {0.3f, 0.5f},
                .speed = {speed * 0.6f, speed},
                .size = {40, 76},
                .alongMotion = true,
                .shape = EmitterShape::Ring,
                .area = {70, 70},
                .outward = true,
                .drag = 3,
                .palette = {color, kWhite}});
}

void AddPuffs(Object& effect, Vec2 position, Vec2 area, Between size, Color color) {
  // The positive gravity lifts the smoke, while drag soon stops its outward burst.
  AddParticles(effect, "Puffs", position,
               {.sprite = EffectPicture("Puff"),
                .bursts = {{0, 14}},
                .loop = false,
                .lifetime = {0.55f, 0.9f},
                .speed = {90, 170},
                .size = size,
                .rotation = {-30, 30},
                .shape = EmitterShape::Ring,
                .area = area,
                .outward = true,
                .gravity = {0, 70},
                .drag = 3,
                .startColor = color,
                .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0.3f}}});
}

void AddRisers(Object& effect, Sprite picture, Color color, float width) {
  // The rate follows the width so that a wider effect is filled as densely. A width of 130 gives
  // about 11 pictures in 0.75 s plus the first 3; a width of 420 gives about 35 plus 3.
  AddParticles(effect, "Risers", {0, kFeet},
               {.sprite = std::move(picture),
                .rate = width / 9,
                .bursts = {{0, 3}},
                .duration = 0.75f,
                .loop = false,
                .lifetime = 0.7f,
                .speed = {130, 230},
                .size = {22, 38},
                .shape = EmitterShape::Box,
                .area = {width, 30},
                .cone = 0,
                .startColor = color,
                .sizeOverLife = {{0, 0.3f}, {0.25f, 1}}});
}

Object& AddEmblemPop(Object& effect, Sprite picture, Vec2 position, float size, float seconds) {
  Image& image = AddIcon(effect, "Emblem", At(position.x, position.y, size, size));
  image.sprite = std::move(picture);
  Object& emblem = image.GetObject();
  // OutBack overshoots the full size a little before settling. With the usual 1.4 s the picture is
  // up at 0.28 s, holds until 0.98 s and then fades.
  Animate(emblem, Clip(seconds)
                      .Scale(emblem, {{0, 0.2f}, {seconds * 0.2f, 1, Ease::OutBack}})
                      .Opacity(emblem, {{seconds * 0.7f, 1}, {seconds, 0}}));
  // Returned so that callers can tint, tilt or reorder the emblem; its scale and opacity belong to
  // the clip.
  return emblem;
}

ParticleSystem& AddConfetti(Parent canvas) {
  // The emitter sits 60 above the top edge, so the paper comes into view already falling. Looping
  // is not switched off as it is in the bursts above, so hiding the object is what ends it.
  return AddBox(canvas, "Confetti", On(anchor::kTop, 0, 60, 0, 0))
      .Add<ParticleSystem>(
          ParticleSettings{.sprite = RequirePicture("Kit/Confetti"),
                           .rate = 45,
                           .bursts = {{0, 40}},
                           .duration = 4,
                           .lifetime = {2, 3},
                           .speed = {120, 520},
                           .size = {12, 22},
                           .rotation = {0, 360},
                           .spin = {-320, 320},
                           .shape = EmitterShape::Box,
                           .area = {1600, 60},
                           .direction = -90,
                           .cone = 50,
                           .gravity = {0, -220},
                           .drag = 0.8f,
                           .palette = {kGold, kSky, kGreen, kRed, kViolet, kWhite}});
}

}  // namespace kv
