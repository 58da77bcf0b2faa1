/*
 * Lends out icons, using idle ones before it makes more. The caller has to activate an icon to
 * claim it, since the pool keeps no other mark of use.
 */
#include "home/flights/object_pool_manager.h"

namespace kv {
namespace {

Object& MakeIcon(const ObjectPoolManager::Pool& pool) {
  Object& icon = Instantiate(pool.icon, pool.parent);
  icon.SetActive(false);
  return icon;
}

}  // namespace

void ObjectPoolManager::OnStart() {
  for (int pass = 0; pass < pooledAmount; ++pass) {
    for (Pool& pool : pools) pool.pooled.emplace_back(MakeIcon(pool));
  }
}

Handle<Object> ObjectPoolManager::GetPooledObject(PoolIndex which) {
  const auto index = static_cast<std::size_t>(which);
  if (index >= pools.size()) return nullptr;
  Pool& pool = pools[index];
  for (Handle<Object>& icon : pool.pooled) {
    // A handle is empty once its icon has been destroyed, and the slot is then refilled in place.
    if (!icon) icon = MakeIcon(pool);
    if (!icon->IsActiveInScene()) return icon;
  }
  if (!willGrow) return nullptr;
  return pool.pooled.emplace_back(MakeIcon(pool));
}

}  // namespace kv
