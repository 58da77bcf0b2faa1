// Emits and draws particles, under a canvas or in the world.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/random.h"
#include "platform/effects/particle_settings.h"
#include "platform/scene/transform.h"
#include "platform/scene/visual.h"

namespace kv {

//   sparks.Add<ParticleSystem>(ParticleSettings{.bursts = {{0, 30}}, .loop = false, .speed = 200});
// Its settings may be changed at any time; `color` tints every live particle.
class ParticleSystem : public Graphic, public ParticleSettings {
public:
  explicit ParticleSystem(ParticleSettings settings = {}, std::optional<int> order = {});

  // Local units for a logical pixel. Unset, it is 1 under a canvas and kUnitsPerPixel elsewhere.
  std::optional<float> unitsPerPixel;

  // Starts from the beginning, unless it is emitting already.
  void Play();
  // Stops emitting; the particles that are out live on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }

  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Draw(DrawList& list, const Appearance& appearance) const override;

private:
  // All but the age is fixed at birth, so that a frame that is not drawn costs next to nothing.
  struct Particle {
    float age = 0;
    float lifetime = 0;
    Vec2 start{0};
    Vec2 velocity{0};
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
    Affine emitterToWorld;  // Used in world space only.
  };

  void EmitFor(float seconds);
  void EmitAtRate(float seconds);
  void EmitBursts(float from, float to);
  void Emit(float age, float shareOfFrame);
  float Pick(Between range) { return random_.Range(range.min, range.max); }
  Vec2 PickPlace();
  Vec2 PickHeading(Vec2 place);
  void DrawParticle(DrawList& list, const Particle& particle, const Projection& emitter,
                    float opacity) const;

  std::vector<Particle> particles_;
  RandomStream random_;  // Its own, so that effects never change how a match goes.
  bool emitting_ = false;
  bool justStarted_ = false;
  float time_ = 0;  // Into the duration.
  float owed_ = 0;  // The fraction of a particle that the rate has not yet paid out.
  Affine toWorld_;
  Vec3 lastPosition_{0};
};

}  // namespace kv
