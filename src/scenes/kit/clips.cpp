/*
 * Builds keyframe clips around the pose that an object has when the function is called. Position
 * and scale are read once and written into the keys as fixed values, so a piece must be placed and
 * scaled before its clip is made, and moving it afterwards does not move the clip. The looping
 * clips end in the pose they start from, which hides the seam.
 */
#include "scenes/kit/clips.h"

namespace kv::kit {
namespace {

constexpr float kPulseSeconds = 1.2f;
constexpr float kHopSeconds = 2;
constexpr float kBobSeconds = 2.4f;
constexpr float kPopSeconds = 0.28f;

// The peak falls at half time: a Pulse at scale 1 gets 1 at 0 s, 1.06 at 0.6 s and 1 at 1.2 s.
Keys ThereAndBack(float rest, float peak, float seconds) {
  return {{0, rest}, {seconds / 2, peak}, {seconds, rest}};
}

}  // namespace

Animator& Animate(Parent piece, Clip clip) {
  auto& animator = piece.object.Add<Animator>();
  animator.AddState("Play", std::move(clip));
  return animator;
}

Clip Pulse(Object& object, float peakScale) {
  // Only x is read, so the piece is taken to be scaled evenly.
  const float rest = object.localScale.x;
  return Clip(kPulseSeconds)
      .Scale(object, ThereAndBack(rest, rest * peakScale, kPulseSeconds))
      .Loop();
}

Clip Shimmer(Object& object, float lowestOpacity) {
  return Clip(kPulseSeconds).Opacity(object, ThereAndBack(1, lowestOpacity, kPulseSeconds)).Loop();
}

Clip Hop(Object& object, float height) {
  const float y = object.anchoredPosition.y;
  // The last key is at 0.6 s of 2 s, which leaves a pause of 1.4 s between hops.
  return Clip(kHopSeconds)
      .Y(object, {{0, y}, {0.18f, y + height, Ease::Out}, {0.6f, y, Ease::OutBounce}})
      .Rotate(object, {{0, 0}, {0.12f, 4}, {0.28f, -4}, {0.45f, 0}})
      .Loop();
}

Clip Bob(Object& object, float height) {
  const float y = object.anchoredPosition.y;
  return Clip(kBobSeconds).Y(object, ThereAndBack(y, y + height, kBobSeconds)).Loop();
}

Clip Spin(Object& object, float secondsPerTurn) {
  return Clip(secondsPerTurn).Rotate(object, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}}).Loop();
}

Clip FadeIn(Object& object, float seconds) {
  return Clip(seconds).Opacity(object, {{0, 0}, {seconds, 1}});
}

Clip FadeOut(Object& object, float seconds) {
  return Clip(seconds).Opacity(object, {{0, 1}, {seconds, 0}});
}

Clip PopIn(Object& object, float delay) {
  // The wait is part of the clip: a delay of 0.5 makes it 0.78 s long. The final scale is the
  // present one, so the piece must not be at scale 0 yet.
  const float end = delay + kPopSeconds;
  return Clip(end).Scale(object, {{delay, 0}, {end, object.localScale.x, Ease::OutBack}});
}

Clip SlideIn(Object& object, Vec2 offset, float seconds) {
  const Vec2 rest = object.anchoredPosition;
  return Clip(seconds).Move(object, {{0, rest + offset}, {seconds, rest, Ease::Out}});
}

Clip Bump(Object& object) {
  const float rest = object.localScale.x;
  return Clip(0.2f).Scale(object, ThereAndBack(rest, rest * 1.4f, 0.2f));
}

Clip Shake(Object& object) {
  const float x = object.anchoredPosition.x;
  return Clip(0.2f).X(object, {{0, x}, {0.04f, x - 8}, {0.1f, x + 7}, {0.15f, x - 4}, {0.2f, x}});
}

}  // namespace kv::kit
