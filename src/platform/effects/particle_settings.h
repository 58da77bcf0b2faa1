// What a particle effect looks like. Lengths are logical pixels, angles degrees anticlockwise from
// the right, and times seconds.
#pragma once

#include <vector>

#include "platform/animation/clip.h"
#include "platform/render/image_look.h"

namespace kv {

// Colours over a particle's life, from 0 to 1: {{0, kGold}, {1, kGold.WithAlpha(0)}}.
using Gradient = std::vector<Keyframe<Color>>;

// Each particle draws its own value: {20, 40}, or just 30.
struct Between {
  constexpr Between(float value = 0) : min(value), max(value) {}
  constexpr Between(float low, float high) : min(low), max(high) {}

  float min;
  float max;
};

struct Burst {
  float time = 0;  // Into the duration.
  int count = 0;
};

// Where in the emitter's `area` particles are born.
enum class EmitterShape { Disc, Ring, Box, BoxEdge };

enum class ParticleSpace {
  Local,  // Particles move with their object.
  World,  // They stay behind, as a trail.
};

struct ParticleSettings {
  Sprite sprite;  // Without one, a soft round dot.
  Blend blend = Blend::Normal;

  float rate = 0;  // Particles a second.
  std::vector<Burst> bursts;
  float duration = 1;
  bool loop = true;
  bool playOnEnable = true;
  bool prewarm = false;  // A loop begins as if it had long been playing.
  int maxParticles = 400;

  Between lifetime = 1;
  Between speed = 0;
  Between size = 16;  // The width; the height keeps the sprite's proportions.
  Between rotation = 0;
  Between spin = 0;          // Degrees a second.
  bool alongMotion = false;  // Turns the sprite's right side to where it is going.

  EmitterShape shape = EmitterShape::Disc;
  Vec2 area{0};  // Width and height around the object's position.
  float direction = 90;
  float cone = 360;      // The whole width of the spray around `direction`.
  bool outward = false;  // Away from the centre, in place of direction and cone.
  Vec2 gravity{0};       // {0, -600} falls. It turns with the object.
  float drag = 0;        // How quickly speed is lost; at 1, about two thirds in a second.

  Color startColor = kWhite;   // A change reaches only the particles born after it.
  std::vector<Color> palette;  // Each particle is also tinted with one of these, if there are any.
  Gradient colorOverLife{{0.6f, kWhite}, {1, kWhite.WithAlpha(0)}};
  Keys sizeOverLife;  // Factors, from 0 to 1 of the life.

  ParticleSpace space = ParticleSpace::Local;
};

}  // namespace kv
