/*
 * Checks ParticleSystem by stepping the fixture's clock and then counting live particles or
 * reading pixels of the frame. Where a test follows the same particles to its end, a long lifetime
 * keeps them from dying on the way.
 */
#include "platform/effects/particle_system.h"

#include "platform/effects/effects_fixture.h"

namespace kv {
namespace {

using Particles = EffectsFixture;

TEST_F(Particles, StoppingLetsLiveOnesFinishAndReactivatingStartsAfresh) {
  auto& effect = stage.Add<ParticleSystem>(ParticleSettings{.rate = 20, .lifetime = 2});
  Step(30);
  EXPECT_NEAR(effect.ParticleCount(), 20, 1);
  effect.Stop();
  // At thirty steps a second, one second of emitting made 20, and this brings the time to 2.5.
  // With a lifetime of 2, those born after 0.5 remain, which is half.
  Step(45);
  EXPECT_NEAR(effect.ParticleCount(), 10, 1);

  stage.SetActive(false);
  stage.SetActive(true);
  EXPECT_EQ(effect.ParticleCount(), 0);
  EXPECT_TRUE(effect.IsEmitting());
}

TEST_F(Particles, BurstsFireOncePerLoopHoweverLongTheFrames) {
  const ParticleSettings settings{.bursts = {{0, 1}, {0.1f, 10}}, .duration = 0.25f, .lifetime = 9};
  auto& looping = stage.Add<ParticleSystem>(settings);
  auto& once = stage.Add<ParticleSystem>(settings);
  once.loop = false;
  Step(4, 0.3);
  // Four steps of 0.3 make 1.2 seconds, in which loops of 0.25 start at 0, 0.25, 0.5, 0.75 and 1:
  // five times 11 particles, though the first step alone spans two starts.
  EXPECT_EQ(looping.ParticleCount(), 55);
  EXPECT_EQ(once.ParticleCount(), 11);

  once.maxParticles = 15;
  // Playing again would add 11 to the 11 still alive, and the cap stops them at 15.
  once.Play();
  Step(30);
  EXPECT_EQ(once.ParticleCount(), 15);
  EXPECT_FALSE(once.IsEmitting());
}

TEST_F(Particles, TheyLeaveTheGamesChanceAlone) {
  const float expected = Random::Value();
  // The fixture's engine is made with 1 as well, so the sequence starts again and must yield the
  // same first value, which a particle drawing from Random would have used up.
  Random::Seed(1);
  stage.Add<ParticleSystem>(ParticleSettings{.rate = 100, .speed = {1, 2}});
  Step(5);
  EXPECT_EQ(Random::Value(), expected);
}

TEST_F(Particles, TheyFlyInPixelsInTheWorldAndUnderACanvas) {
  Object& canvas = Instantiate({"Canvas", [](Object& object) { object.Add<Canvas>(); }});
  const ParticleSettings shot{.bursts = {{0, 1}},
                              .loop = false,
                              .lifetime = 9,
                              .speed = 200,
                              .cone = 0,
                              .gravity = {0, -200}};
  stage.Add<ParticleSystem>(shot).direction = 0;
  canvas.AddChild("Shot").Add<ParticleSystem>(shot).direction = 180;
  // After one second of flight, a speed of 200 and a gravity of -200 give 200 across and 200 / 2 =
  // 100 down.
  Step(31);
  EXPECT_GT(RedOf(PixelAt(200, -100)), 240u);
  EXPECT_GT(RedOf(PixelAt(-200, -100)), 240u);
  EXPECT_EQ(PixelAt(210, -100), kOpaqueBlack);
}

TEST_F(Particles, AWorldTrailHasNoGapsAndKeepsItsStartColour) {
  auto& trail = stage.Add<ParticleSystem>(ParticleSettings{
      .rate = 3000, .startColor = Color::Hex(0xFF0000), .space = ParticleSpace::World});
  stage.anchoredPosition.x = 100 * kUnitsPerPixel;
  Step(1);
  // Particles already born stay red; those of the next step, spread from 100 to 300, are blue.
  trail.startColor = Color::Hex(0x0000FF);
  stage.anchoredPosition.x = 300 * kUnitsPerPixel;
  Step(1);
  EXPECT_EQ(PixelAt(50, 0), kOpaqueBlack) << "it began where it was placed";
  EXPECT_GT(RedOf(PixelAt(94, 0)), 200u);
  EXPECT_GT(BlueOf(PixelAt(200, 0)), 200u);
}

}  // namespace
}  // namespace kv
