#include <gtest/gtest.h>

#include "core/user/user.h"
#include "match/online/photon_manager.h"
#include "support/online/online_game.h"

namespace kv {
namespace {

TEST(TwoPlayers, BothReachTheRelayAsUsersOfOneServer) {
  const auto player = [](std::string own, std::string other) {
    return [=](OnlineGame& game) {
      game.ArriveHome();
      game.RunUntil("the relay is ready", PhotonManager::IsStatusOK);
      game.Tell(own, std::to_string(User::id));
      EXPECT_NE(game.Hear(other), std::to_string(User::id));
    };
  };
  PlayTogether({player("ann", "ben"), player("ben", "ann")});
}

}  // namespace
}  // namespace kv
