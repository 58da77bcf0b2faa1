/*
 * Flies one segment to a moving target in 3 seconds, along an arc. Each update takes the progress
 * from the clock, reads the target's position again, fades the picture, and turns and moves the
 * parent. At the end, Arrived takes the segment out of the pool's list before destroying the
 * parent.
 */
#include "match_view/effects/cube_projectyle.h"

#include <cmath>

#include "match_view/effects/cube_pool_manager.h"
#include "platform/base/time.h"
#include "platform/ui/image.h"

namespace kv {

namespace {

constexpr float kLeastProgress = 0.001f;
constexpr float kShowDelay = 0.1f;  // By then it has found its place and its heading.
constexpr float kShortestFlight = 10.5f;
constexpr int kSnappingFrames = 3;
constexpr float kTurnSpeed = 8;
constexpr Vec3 kTowardsCamera{0, 0, -1};

float FlatDistance(Vec3 a, Vec3 b) {
  return glm::distance(Vec2(a), Vec2(b));
}

}  // namespace

void CubeProjectyle::Init(Vec3 start, Handle<Object> target, float progress) {
  targetTransform = target;
  startPos = start;
  targetPos = target->Position();
  percentCompleted = 0;
  // A progress of 0.8 puts the start 2.4 seconds back, so the flight goes on from there.
  initTime = Time::Now() - (progress > 0 ? progress : kLeastProgress) * timeDuration;
  initialized = true;
  After(kShowDelay, Bind(GetObject().Get<Image>(), &Image::SetEnabled, true));
}

void CubeProjectyle::Arrived() {
  Find<CubePoolManager>()->RemoveCube(this);
  GetObject().Parent()->Destroy();
}

void CubeProjectyle::OnUpdate() {
  if (!initialized) return;
  targetPos = targetTransform->Position();
  dist = FlatDistance(startPos, targetPos);
  percentCompleted = (Time::Now() - initTime) / timeDuration;
  Object& root = *GetObject().Parent();
  // Ending short flights here also keeps NextPosition from dividing by a zero `dist`.
  const bool flying = percentCompleted < 1 && dist > kShortestFlight;
  if (!flying || SquaredDistance(root.Position(), targetPos) < 1) return Arrived();

  // Opacity starts at 0.25, is full from 0.375 to 0.625 of the flight, and falls back towards
  // 0.25.
  GetObject().Get<Image>()->color =
      kWhite.WithAlpha(Clamp01(1.25f - std::abs(2 * percentCompleted - 1)));
  const Vec3 nextPos = NextPosition(root);
  // Turning comes first, because the heading is taken from the place the segment is about to
  // leave.
  TurnTowards(root, nextPos);
  root.SetPosition(nextPos);
  ++firstPass;
}

Vec3 CubeProjectyle::NextPosition(const Object& root) const {
  const float travelledDist = FlatDistance(startPos, root.Position());
  // A parabola that is zero at both ends. Halfway it is 40 * -0.25 / -0.75, about 13.3, which is
  // taken off z and so lifts the segment towards the camera.
  const float arc = arcHeight * travelledDist * (travelledDist - dist) / (-0.75f * dist * dist);
  return {Lerp(Vec2(startPos), Vec2(targetPos), percentCompleted), targetPos.z - arc};
}

void CubeProjectyle::TurnTowards(Object& root, Vec3 nextPos) const {
  if (NearlyEqual(root.Position(), nextPos)) return;
  const Quat wanted = LookRotation(GetObject().Position() - nextPos, kTowardsCamera);
  root.SetRotation(firstPass < kSnappingFrames
                       ? wanted
                       : Slerp(root.Rotation(), wanted, Time::Delta() * kTurnSpeed));
}

}  // namespace kv
