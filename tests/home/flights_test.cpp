/*
 * Checks how rewards fly to the header as icons and how the figures there count up as they land. A
 * match is ended by raising its events and loading the home scene, which then shows the backend's
 * balances less the earnings and adds these back piece by piece. The landings recorder counts the
 * reward events, which tells how many icons arrived.
 */
#include "core/events/game_event_manager.h"
#include "core/events/home_event_manager.h"
#include "core/events/line_up_event_manager.h"
#include "home/flights/generators.h"
#include "home/header/header_menu.h"
#include "home/home_fixture.h"
#include "home/level_up_animation.h"
#include "support/event_recorder.h"

namespace kv {
namespace {

class Flights : public HomeTest {
protected:
  // The result has to be raised before the scene loads, since the new home screen is what starts
  // the flights.
  void EndMatchAndReturn(int cash, int goals, int stars) {
    GameEventManager::StoreMatchResultDidCallBack.Raise(GameResult::Win, cash, nullptr);
    GameEventManager::GameWin.Raise(goals, 0, stars);
    Scenes::Load("Home");
    game.Frames(3);
  }

  EventRecorder<> landings{HomeEventManager::RewardHome};
};

// The three numbers are the icons, the share of each and the remainder: 100 makes 6 icons of 16
// with 4 left over, and 6 * 16 + 4 = 100. Nothing may be lost, even where the share is 0, as for
// an amount of 1.
TEST(FlightSplit, SharesTheWholeAmountAmongFewIcons) {
  EXPECT_EQ(Split::Of(1), (Split{2, 0, 1}));
  EXPECT_EQ(Split::Of(100), (Split{6, 16, 4}));
  EXPECT_EQ(Split::Of(28560), (Split{24, 1190, 0}));
  EXPECT_EQ(Split::Of(28561), (Split{25, 1142, 11}));
}

TEST_F(Flights, AMatchsEarningsCountUpToTheBackendsValues) {
  ArriveWith({.cash = 500, .stars = 60});
  User::goals = 2;
  EndMatchAndReturn(100, 2, 30);
  // The backend's 500 already holds the 100 earned, so the count starts at 400; likewise the stars
  // start at 60 - 30 = 30.
  EXPECT_EQ(TextOf("Bar/Cash"), "400");
  EXPECT_EQ(TextOf("Tray/Stars"), "30/90");
  EXPECT_EQ(User::goals, 0);
  EXPECT_EQ(game.Network().Count("Boxes/refresh"), 1);
  Look("flights");
  game.Run(3);
  EXPECT_EQ(TextOf("Bar/Cash"), "500");
  EXPECT_EQ(TextOf("Tray/Stars"), "60/90");
  EXPECT_EQ(User::goals, 2);
  EXPECT_EQ(landings.Count(), 6 + 4 + 2);
}

TEST_F(Flights, NegativeAmountsDoNotFly) {
  ArriveWith({.cash = 500, .stars = 60});
  EndMatchAndReturn(-10, 0, -30);
  game.Run(3);
  EXPECT_EQ(landings.Count(), 0);
  EXPECT_EQ(User::cash, 500);
  EXPECT_EQ(User::stars, 60);
}

TEST_F(Flights, AHeaderInMidFlightIsNotAddedTo) {
  ArriveWith({.cash = 500});
  User::goals = 3;
  EndMatchAndReturn(100, 3, 0);
  // Brings a fresh header while icons are still in the air. Adding the remaining pieces to its 500
  // would end above what the backend says.
  Resume();
  game.Run(4);
  EXPECT_EQ(TextOf("Bar/Cash"), "500");
  EXPECT_EQ(User::goals, 3);
}

TEST_F(Flights, APieceWithoutAnIconIsCreditedAtOnce) {
  ArriveWith({.coins = 20000});
  // The pool may not make more icons, so a piece that finds none must be added without a flight
  // for the sum to reach 20000.
  Find<ObjectPoolManager>()->willGrow = false;
  CoinGenerator::instance->Fly(20000);
  game.Run(5);
  EXPECT_EQ(User::coins, 20000);
}

TEST_F(Flights, ALevelRiseWaitsForTheExperienceAndIsThenCelebrated) {
  ArriveWith({.experience = 10});
  // Read before the level rises, as the overlay compares this value with the one after it.
  const int health = User::keeper.defense;
  game.GetBackend().SetBalances(user, {.experience = 30});
  Resume();
  // The new header alone must not open the overlay; that waits for the experience event below.
  EXPECT_FALSE(IsShown("UserLevelUp"));

  ResourcesAnimationController::instance->exptoGive = 20;
  LineUpEventManager::LevelUptoMenuEvent();
  Look("user_level_up", 2.2f);
  const auto overlay = Find<LevelUpAnimation>();
  EXPECT_EQ(overlay->levelPlayer->text, "2");
  EXPECT_EQ(overlay->currentLevelKeeper->text, std::to_string(health));
  EXPECT_EQ(overlay->nextLevelKeeper->text, std::to_string(health + 1));
  EXPECT_FALSE(SectionManager::canSwipeSection);

  game.Tap("UserLevelUp/Continue");
  game.Run(1);
  EXPECT_FALSE(IsShown("UserLevelUp"));
  EXPECT_TRUE(SectionManager::canSwipeSection);
  // The first level takes 20 points, so 30 points stand at 10 of the next level's 40.
  EXPECT_EQ(TextOf("Experience/Points"), "10/40");
  EXPECT_FLOAT_EQ(Find<HeaderMenu>()->barraExp->Size().x, 100);
}

}  // namespace
}  // namespace kv
