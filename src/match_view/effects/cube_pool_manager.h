// The aiming arc: keeps evenly spaced segments flowing from a start point to the arrow's head.
#pragma once

#include <vector>

#include "platform/scene/scenes.h"

namespace kv {

class CubeProjectyle;

class CubePoolManager : public Component {
public:
  static constexpr float distancePerCube = 5;

  Template objectPref;
  Handle<Object> final;  // The arrow's head.
  Vec3 initial{0};
  std::vector<Handle<CubeProjectyle>> cubes;  // Oldest first.

  // Starts keeping the arc, unless that is running already.
  void Init();
  // Removes the segments, and moves the start onto the head so that no new ones come.
  void Stop();
  void RemoveCube(Handle<CubeProjectyle> segment);
  static int GetNumberOfCubes(float distance);

private:
  Routine NewSpawner();
  void RepositionPooledCubes(float distance);
  void CreateNewCubes(float distance);
  void DestroyCubesFrom(std::size_t first);

  RoutineHandle routine;
  int desiredCubes = 0;
};

}  // namespace kv
