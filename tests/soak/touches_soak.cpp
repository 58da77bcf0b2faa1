// Random touches, swipes, texts and back keys all over the game.
#include <gtest/gtest.h>

#include "core/user/user.h"
#include "soak/fumbler.h"
#include "soak/soak_settings.h"
#include "support/in_step.h"

namespace kv {
namespace {

// Enough to buy in the shop and to upgrade, so that the touches reach those screens too.
constexpr server::Balances kWellOff{.coins = 20'000, .cash = 2'000};

TEST(Touches, AtRandomLeaveAWayHomeAndTheServersResources) {
  const int seed = SoakSetting("KICKVALE_SOAK_SEED", 1);
  const int touches = SoakSetting("KICKVALE_SOAK_TOUCHES", 2'000);
  GameDriver game(seed);
  const int user = game.CreateUser();
  game.GetBackend().SetBalances(user, kWellOff);
  game.ArriveHome();
  Fumbler fumbler(game, seed);
  for (int touch = 1; touch <= touches; ++touch) {
    fumbler.Act();
    ASSERT_FALSE(testing::Test::HasFailure()) << "after touch " << touch;
  }
  fumbler.GoHome();
  // The touches may have signed in to another account on the way.
  ExpectInStepWithTheServer(game, User::id);
  std::printf("Soak figures: touches=%d restarts=%d requests=%zu other_account=%d\n", touches,
              fumbler.Restarts(), game.Network().Requests().size(), User::id != user);
  std::printf("Soak screens:");
  for (const std::string& screen : fumbler.Screens()) std::printf(" %s", screen.c_str());
  std::printf("\n");
}

}  // namespace
}  // namespace kv
