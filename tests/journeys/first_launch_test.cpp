#include <gmock/gmock.h>

#include "core/user/user.h"
#include "platform/base/random.h"
#include "support/match_driver.h"
#include "support/tutorial_driver.h"

namespace kv {
namespace {

using enum TutorialSequenceType;
using testing::ElementsAreArray;

const std::vector kSteps{Welcome,      PlayCard,  EndTurn,           WaitForTurnStart,  //
                         AttackKeeper, PlayCard,  EndTurn,           WaitForTurnStart,  //
                         CardInfo,     PlayMagic, CombatExplanation, AttackPlayer,
                         AttackKeeper, EndTurn,   WaitForTurnStart};

TEST(FirstLaunch, FollowingTheHandShowsEveryStep) {
  GameDriver game;
  TutorialDriver user(game);
  user.Begin();
  game.Run(1);
  game.Screenshot("tutorial_welcome");
  user.ObeyUntil(AttackPlayer);
  game.Run(1.2f);
  game.Screenshot("tutorial_attack");
  user.ObeyUntil(PlayerFree);
  EXPECT_THAT(user.Ended(), ElementsAreArray(kSteps));
}

}  // namespace
}  // namespace kv
