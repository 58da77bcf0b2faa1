/*
 * Drives the static User through its three sources of change: Init with a whole user object,
 * UpdateHeaderData with a later header, and the Add methods with single credits. The fixture sets
 * the keeper values and a three-row level table first, because levels and the keeper's defense are
 * worked out from them. What the user holds is read from User's fields, and what was announced
 * from event recorders.
 */
#include "core/user/user.h"

#include <gmock/gmock.h>

#include "core/analytics/analytic_others_event_manager.h"
#include "core/events/event_manager.h"
#include "core/user/config.h"
#include "match/remote_player.h"
#include "platform/data/json.h"
#include "platform/data/text.h"
#include "support/event_recorder.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Serves as a "usuario" object and as a header.
Json UserObject(int experience, int division = 9) {
  // Init takes the name from "nombre", so "Ada" and "Bea" tell which of the two keys was read.
  return Json::Parse(R"({"id":4,"nombre":"Ada","name":"Bea","coins":10,"cash":20,"goals":2,
      "stars":30,"season":{"timer":900,"userRank":1}})")
      .With({"experience", experience})
      .With({"level_arena", division});
}

auto Progress() {
  return std::tuple(User::userLevel, User::experience, User::nextLevelExp);
}

class UserTest : public testing::Test {
protected:
  void SetUp() override {
    Config::keeperBaseHealth = 10;
    Config::keeperIncrementHealth = 2;
    // The table counts in its own order, whatever the ids.
    Config::levelPoints.Add(3, 100);
    // The rows cost 100, 200 and 300 in the order of adding, so level 2 starts at a total of 100,
    // level 3 at 300 and level 4 at 600.
    Config::levelPoints.Add(1, 200);
    Config::levelPoints.Add(2, 300);
  }

  EventRecorder<int> levelUps{EventManager::LevelUp};
};

TEST_F(UserTest, TheLevelAndTheKeeperFollowFromTheTotalExperience) {
  User::Init(UserObject(350));

  // 350 less 100 and 200 leaves 50 of the 300 for level 3, and the keeper's defense is 10 + 2 * 3
  // = 16.
  EXPECT_THAT(Progress(), FieldsAre(3, 50, 300));
  EXPECT_THAT(User::keeper, FieldsAre(1, "Vandrel", 16));
  EXPECT_FALSE(User::shouldLvlUp);
  for (const auto& [total, level] : {std::pair(0, 1), {99, 1}, {100, 2}, {600, 4}, {9000, 4}}) {
    EXPECT_EQ(User::GetRivalLevelFromExp(total), level) << total;
  }
}

TEST_F(UserTest, AHeadersLevelUpIsAnnouncedOnceByTheNextCredit) {
  User::Init(UserObject(90));
  // The total passes 100 here without an event. The two credits below cancel out, so 20 of 200
  // remains and one LevelUp has been raised.
  User::UpdateHeaderData(UserObject(120));
  ASSERT_EQ(levelUps.Count(), 0);

  User::AddExperience(-30);
  User::AddExperience(30);

  EXPECT_THAT(levelUps.Calls(), ElementsAre(FieldsAre(2)));
  EXPECT_THAT(Progress(), FieldsAre(2, 20, 200));
  EXPECT_EQ(User::keeper.defense, 13);
}

TEST_F(UserTest, ExperienceCarriesUpToTheTopLevelAndNoFurther) {
  // 290 is 190 of 200 at level 2. Adding 15 carries 5 over to level 3, and 295 more fills its 300
  // exactly.
  User::Init(UserObject(290));

  User::AddExperience(15);
  EXPECT_THAT(Progress(), FieldsAre(3, 5, 300));
  User::AddExperience(295);
  User::AddExperience(1000);

  // The top level has no target, whether it was reached by a credit or by a header.
  EXPECT_THAT(Progress(), FieldsAre(4, 1000, 0));
  User::UpdateHeaderData(UserObject(5000));
  // 5000 less the 600 of all three rows.
  EXPECT_THAT(Progress(), FieldsAre(4, 4400, 0));
  EXPECT_THAT(levelUps.Calls(), ElementsAre(FieldsAre(3), FieldsAre(4)));
}

TEST_F(UserTest, OnlyAChangeOfDivisionIsAnnounced) {
  EventRecorder ups(EventManager::DivisionUp);
  EventRecorder downs(EventManager::DivisionDown);
  EventRecorder measured(AnalyticOthersEventManager::DivisionUp);
  EventRecorder redraws(EventManager::UserInfoUpdated);
  User::Init(UserObject(100));

  // From 9, the first header is a rise, the second changes nothing and the third is a fall.
  for (const int division : {8, 8, 9}) User::UpdateHeaderData(UserObject(100, division));

  EXPECT_THAT(ups.Calls(), ElementsAre(FieldsAre(2)));
  EXPECT_THAT(measured.Calls(), ElementsAre(FieldsAre(8, 2)));
  EXPECT_EQ(downs.Count(), 1);
  EXPECT_EQ(redraws.Count(), 0);
}

TEST_F(UserTest, AnAbsentHeaderIsIgnoredAndABrokenOneStopsWhereItBreaks) {
  User::Init(UserObject(0));
  User::UpdateHeaderData(Json());

  EXPECT_THROW(User::UpdateHeaderData(UserObject(0).With({"coins", 11}).With({"cash", ""})),
               ParseError);

  // Coins were read before the empty cash stopped the reading, so they keep the new 11.
  EXPECT_EQ(std::tie(User::coins, User::cash, User::name), std::tuple(11, 20, "Ada"));
}

TEST_F(UserTest, GoalsGoToTheGoalBoxAndCurrenciesToTheHeader) {
  EventRecorder goals(EventManager::GoalBoxUpdated);
  EventRecorder redraws(EventManager::UserInfoUpdated);
  User::Init(UserObject(0));

  User::AddBall(3);
  User::AddCoins(1);
  User::AddCash(2);
  User::AddStar(-4);

  EXPECT_EQ(std::tie(User::goals, User::coins, User::cash, User::stars), std::tuple(5, 11, 22, 26));
  // The event carries the 3 goals added, not the new total of 5.
  EXPECT_THAT(goals.Calls(), ElementsAre(FieldsAre(3)));
  EXPECT_EQ(redraws.Count(), 3);
}

TEST_F(UserTest, TheComputersKeeperTakesTheUsersLevelOnlyWhenTheRivalHasNone) {
  User::Init(UserObject(350));
  Config::keeperIncrementHealth = 0;

  // With the increment at 0, 13 is 10 plus the user's level 3; below, 17 is 10 plus the rival's
  // level 7.
  EXPECT_THAT(KeeperData::ForComputer(), FieldsAre(5, "Vandrel", 13));
  RemotePlayer::lvl = 7;
  EXPECT_EQ(KeeperData::ForComputer().defense, 17);
}

}  // namespace
}  // namespace kv
