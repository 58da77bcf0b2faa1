// Keeps the flying icons between flights. An inactive icon is a free one.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/scenes.h"

namespace kv {

enum class PoolIndex { Coin = 0, Cash = 1, Experience = 2, Star = 3, Ball = 4 };

class ObjectPoolManager : public Component {
public:
  struct Pool {
    Template icon;  // Carries a ResourceMovement.
    Handle<Object> parent;
    std::vector<Handle<Object>> pooled;
  };

  std::array<Pool, 5> pools;  // By PoolIndex.
  int pooledAmount = 0;       // Of each kind, made at the start.
  bool willGrow = true;

  void OnStart() override;

  // None when all are busy and the pool may not grow.
  Handle<Object> GetPooledObject(PoolIndex which);
};

}  // namespace kv
