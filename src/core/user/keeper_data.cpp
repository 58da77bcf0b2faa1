#include "core/user/keeper_data.h"

#include "core/user/config.h"
#include "core/user/user.h"
#include "home/keepers/keeper_selector_manager.h"
#include "match/remote_player.h"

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
  return KeeperAtLevel(KeeperSelectorManager::GetSelectedKeeper(), User::userLevel);
}

KeeperData KeeperData::ForComputer() {
  if (RemotePlayer::lvl <= 0) RemotePlayer::lvl = User::userLevel;
  if (Config::keeperIncrementHealth <= 0) Config::keeperIncrementHealth = 1;
  return KeeperAtLevel(kComputerKeeperId, RemotePlayer::lvl);
}

}  // namespace kv
