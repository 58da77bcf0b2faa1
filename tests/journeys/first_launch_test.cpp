#include <gmock/gmock.h>

#include "support/match_driver.h"
#include "support/tutorial_driver.h"

namespace kv {
namespace {

using enum TutorialSequenceType;

TEST(FirstLaunch, Tour) {
  GameDriver game;
  TutorialDriver user(game);
  user.Begin();
  game.Run(1);
  game.Screenshot("tutorial_welcome");
  for (int i = 0; i < 25 && user.Current() != PlayerFree; ++i) {
    user.Obey();
    game.Run(2.9f);
    game.Screenshot(fmt::format("tour_{:02}", i));
  }
  for (auto s : user.Started()) std::cout << int(s) << " ";
  ADD_FAILURE();
}

}  // namespace
}  // namespace kv
