/*
 * Each late update ages the particles, removes the expired ones and then emits new ones by rate
 * and by burst. Nothing is moved there: Draw works out every position from the values fixed at
 * birth and the age. Gravity, drag and the curves over life are read while drawing, so changing
 * them reshapes the whole path of live particles at once.
 */
#include "platform/effects/particle_system.h"

#include <cmath>

#include "platform/base/time.h"
#include "platform/effects/soft_pictures.h"
#include "platform/render/draw_list.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace kv {
namespace {

// A duration of 0 would keep the loop in EmitFor from ever ending.
constexpr float kShortestDuration = 0.01f;
// Below this, drag counts as none, because MotionAfter divides by it.
constexpr float kLeastDrag = 0.01f;

std::uint64_t NextSeed() {
  static RandomStream seeds(1);
  return seeds.Next();
}

Vec2 UnitVector(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

struct Motion {
  Vec2 shift;
  Vec2 velocity;
};

// Solves the motion exactly instead of step by step, so the path does not depend on the frame
// rate. With drag 1, no gravity and speed 200, one second leaves exp(-1) = 0.37 of the speed,
// about 74, after a shift of about 126.
Motion MotionAfter(float seconds, Vec2 velocity, Vec2 gravity, float drag) {
  if (drag < kLeastDrag) {
    return {(velocity + gravity * seconds / 2.0f) * seconds, velocity + gravity * seconds};
  }
  const Vec2 terminal = gravity / drag;
  const float left = std::exp(-drag * seconds);
  return {terminal * seconds + (velocity - terminal) * (1 - left) / drag,
          terminal + (velocity - terminal) * left};
}

// The plane of `parent`, moved to `place`, turned and scaled.
Projection Placed(const Projection& parent, Vec2 place, float degrees, float scale) {
  // The other axis is this one turned a quarter anticlockwise: at 90 degrees the new x axis is the
  // parent's y axis, and the new y axis is the parent's x axis reversed.
  const Vec2 right = UnitVector(degrees) * scale;
  return {parent.xAxis * right.x + parent.yAxis * right.y,
          parent.yAxis * right.x - parent.xAxis * right.y,
          parent.origin + parent.xAxis * place.x + parent.yAxis * place.y};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, std::optional<int> order)
    : ParticleSettings(std::move(settings)), random_(NextSeed()) {
  sortingOrder = order;
}

void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  justStarted_ = true;
  time_ = 0;
  owed_ = 0;
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

// Emission waits until now, so that whoever started it has placed and coloured it.
void ParticleSystem::OnLateUpdate() {
  // Ageing comes before emission, since newborn particles already carry their age within this
  // frame.
  for (Particle& particle : particles_) particle.age += Time::Delta();
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;

  if (space == ParticleSpace::World) toWorld_ = GetObject().LocalToWorld();
  if (std::exchange(justStarted_, false)) {
    // Otherwise the first births would be strung out from the place where the previous run ended.
    lastPosition_ = toWorld_.shift;
    // Goes back by the longest lifetime; Emit drops those that would have died by now. Bursts are
    // not made up for.
    if (prewarm && loop) EmitAtRate(lifetime.max);
  }
  EmitFor(Time::Delta());
  lastPosition_ = toWorld_.shift;
}

void ParticleSystem::EmitFor(float seconds) {
  const float length = std::max(duration, kShortestDuration);
  EmitAtRate(loop ? seconds : std::min(seconds, length - time_));
  // Bursts are taken per turn of the loop. With length 1, time 0.9 and a step of 0.2, this covers
  // 0.9 to 1.1, and after wrapping the loop below covers 0 to 0.1.
  EmitBursts(time_, time_ + seconds);
  for (time_ += seconds; loop && time_ >= length;) {
    time_ -= length;
    EmitBursts(0, time_);
  }
  // A looping effect has been wrapped below the length by now, so only one that plays once stops
  // here.
  if (time_ >= length) Stop();
}

// Births are spread over the time and the way covered, so that a fast trail has no gaps.
void ParticleSystem::EmitAtRate(float seconds) {
  if (!(rate > 0 && seconds > 0)) return;
  // At rate 50, a step of 0.05 owes 2.5 particles. The first is born with age 1.5 / 50 = 0.03 at
  // 0.4 of the way, the second with age 0.01 at 0.8, and the remaining 0.5 carries over to the
  // next frame.
  for (owed_ += rate * seconds; owed_ >= 1;) {
    owed_ -= 1;
    const float age = owed_ / rate;
    Emit(age, 1 - age / seconds);
  }
}

void ParticleSystem::EmitBursts(float from, float to) {
  for (const Burst& burst : bursts) {
    // The start is included and the end is not, so a burst on the border of two frames fires once.
    if (burst.time < from || burst.time >= to) continue;
    for (int i = 0; i < burst.count; ++i) Emit(0, 1);
  }
}

void ParticleSystem::Emit(float age, float shareOfFrame) {
  Particle particle{.age = age, .lifetime = Pick(lifetime)};
  // At the limit a birth is dropped, not postponed. The second test also guarantees a lifetime
  // above 0, by which DrawParticle divides.
  if (ParticleCount() >= maxParticles || age >= particle.lifetime) return;
  particle.start = PickPlace();
  particle.velocity = PickHeading(particle.start);
  particle.velocity *= Pick(speed);
  particle.size = Pick(size);
  particle.rotation = Pick(rotation);
  particle.spin = Pick(spin);
  particle.color = startColor;
  if (!palette.empty()) particle.color = startColor * palette[random_.Next() % palette.size()];
  particle.emitterToWorld = {toWorld_.linear, Lerp(lastPosition_, toWorld_.shift, shareOfFrame)};
  particles_.push_back(particle);
}

Vec2 ParticleSystem::PickPlace() {
  const Vec2 half = area / 2.0f;
  if (shape == EmitterShape::Disc || shape == EmitterShape::Ring) {
    // The area within a radius grows with its square, so without the root particles would crowd at
    // the centre.
    const float reach = shape == EmitterShape::Ring ? 1 : std::sqrt(random_.Value());
    return UnitVector(Pick({0, 360})) * reach * half;
  }
  Vec2 place{Pick({-1, 1}), Pick({-1, 1})};
  if (shape == EmitterShape::BoxEdge) {
    // Chooses a pair of sides in proportion to its length: with an area of 300 by 100, three in
    // four land on the long sides. The random sign then decides between the two sides of the pair.
    float& pushedOut = Pick({0, area.x + area.y}) < area.x ? place.y : place.x;
    pushedOut = std::copysign(1.0f, pushedOut);
  }
  return place * half;
}

Vec2 ParticleSystem::PickHeading(Vec2 place) {
  // The exact centre has no outward direction and cannot be normalized, so it falls back to the
  // cone.
  if (outward && place != Vec2(0)) return glm::normalize(place);
  return UnitVector(direction + Pick({-cone / 2, cone / 2}));
}

void ParticleSystem::Draw(DrawList& list, const Appearance& appearance) const {
  if (particles_.empty()) return;
  const float unit =
      unitsPerPixel.value_or(GetObject().GetInParents<Canvas>() ? 1 : kUnitsPerPixel);
  const View view = Camera::Main();
  for (const Particle& particle : particles_) {
    // In world space the transform kept from birth is used, so the object's later movement does
    // not drag its particles along.
    const Projection emitter = space == ParticleSpace::World ? view.Project(particle.emitterToWorld)
                                                             : appearance.projection;
    DrawParticle(list, particle, Placed(emitter, {0, 0}, 0, unit), appearance.opacity);
  }
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle,
                                  const Projection& emitter, float opacity) const {
  const float life = particle.age / particle.lifetime;
  const Color tint =
      color * particle.color * (colorOverLife.empty() ? kWhite : ValueAt(colorOverLife, life));
  const float growth = sizeOverLife.empty() ? 1 : ValueAt(sizeOverLife, life);
  const Motion motion = MotionAfter(particle.age, particle.velocity, gravity, drag);
  float angle = particle.rotation + particle.spin * particle.age;
  if (alongMotion) angle += glm::degrees(std::atan2(motion.velocity.y, motion.velocity.x));

  // One texture serves the whole effect, however its particles grow, so that it is one batch.
  const Sprite& picture = sprite ? sprite : SoftDot();
  const float largest = size.max / picture->size.x * emitter.Magnification() * list.PixelScale();
  // The size is a width, so one factor serves both axes: 32 on a picture 64 wide gives 0.5 and
  // keeps its proportions.
  const float scale = particle.size * growth / picture->size.x;
  list.AddPatch({Texture::For(picture, largest), tint.Faded(opacity), blend},
                {{-picture->size / 2.0f, picture->size / 2.0f}},
                Placed(emitter, particle.start + motion.shift, angle, scale));
}

}  // namespace kv
