/*
 * Works out a goalkeeper's health as base plus increment times level, from the Config values in
 * force at the time of the call.
 */
#include "core/user/keeper_data.h"

#include "core/areas/area_links.h"
#include "core/user/config.h"
#include "core/user/user.h"

namespace kv {
namespace {

constexpr const char* kKeeperName = "Vandrel";
constexpr int kComputerKeeperId = 5;

KeeperData KeeperAtLevel(int id, int level) {
  return {.id = id,
          .keeperName = kKeeperName,
          .defense = Config::keeperBaseHealth + Config::keeperIncrementHealth * level};
}

}  // namespace

KeeperData KeeperData::ForUser() {
  return KeeperAtLevel(AreaLinks::Call(AreaLinks::selectedKeeper), User::userLevel);
}

// With rivalLevel linked, the fallback level is written back through the pointer; the increment's
// floor of 1 stays in Config for later callers too.
KeeperData KeeperData::ForComputer() {
  int unlinked = 0;
  int* rivalLevel = AreaLinks::Call(AreaLinks::rivalLevel);
  int& level = rivalLevel ? *rivalLevel : unlinked;
  if (level <= 0) level = User::userLevel;
  if (Config::keeperIncrementHealth <= 0) Config::keeperIncrementHealth = 1;
  return KeeperAtLevel(kComputerKeeperId, level);
}

}  // namespace kv
