/*
 * Keeps a row of segments between a start point and the head, checked at the end of each frame.
 * When the whole number of segments that fits the distance changes, the surplus goes and the rest
 * are spaced anew. Segments that arrive leave through RemoveCube, and CreateNewCubes fills the gap
 * at the back.
 */
#include "match_view/effects/cube_pool_manager.h"

#include "match_view/effects/cube_projectyle.h"

namespace kv {

namespace {

constexpr float kShortestArc = 10;

// Of the segment at `index`, the oldest being the furthest along.
float ProgressOf(std::size_t index, int count) {
  // With a count of 5, indexes 0 to 3 give 0.8, 0.6, 0.4 and 0.2.
  return 1 - static_cast<float>(index + 1) / static_cast<float>(count);
}

}  // namespace

void CubePoolManager::Init() {
  if (!routine.IsRunning()) routine = StartRoutine(NewSpawner());
}

void CubePoolManager::Stop() {
  DestroyCubesFrom(0);
  // The spawner keeps running, but now measures a distance of 0 and creates nothing until the two
  // points part again.
  if (final) initial = final->Position();
}

void CubePoolManager::RemoveCube(Handle<CubeProjectyle> segment) {
  std::erase(cubes, segment);
}

int CubePoolManager::GetNumberOfCubes(float distance) {
  return static_cast<int>(distance / distancePerCube);
}

Routine CubePoolManager::NewSpawner() {
  while (true) {
    co_await EndOfFrame();
    if (!final) continue;
    const float distance = glm::distance(initial, final->Position());
    if (distance > kShortestArc) {
      RepositionPooledCubes(distance);
      CreateNewCubes(distance);
    } else {
      Stop();
    }
  }
}

void CubePoolManager::RepositionPooledCubes(float distance) {
  const int count = GetNumberOfCubes(distance);
  if (std::exchange(desiredCubes, count) == count) return;
  // The distance is over 10 here, so count is at least 2 and the unsigned argument cannot wrap.
  DestroyCubesFrom(count - 1);
  for (std::size_t i = 0; i < cubes.size(); ++i)
    cubes[i]->Init(initial, final, ProgressOf(i, count));
}

void CubePoolManager::CreateNewCubes(float distance) {
  const int count = GetNumberOfCubes(distance);
  while (std::ssize(cubes) < count - 1) {
    const auto segment = Instantiate(objectPref).GetInChildren<CubeProjectyle>();
    segment->Init(initial, final, ProgressOf(cubes.size(), count));
    cubes.push_back(segment);
  }
}

void CubePoolManager::DestroyCubesFrom(std::size_t first) {
  for (; cubes.size() > first; cubes.pop_back()) cubes.back()->GetObject().Parent()->Destroy();
}

}  // namespace kv
