/*
 * Checks how the game's line to the relay copes with cuts, scene changes and stays in the
 * background, and what profile a rival sees. The fixture's rival is a second client in the same
 * room.
 */
#include "core/events/event_manager.h"
#include "core/user/config.h"
#include "match/online/online_fixture.h"

namespace kv {
namespace {

class OnlineConnection : public OnlineFixture {
protected:
  void StayInBackground(float seconds) {
    game.GetEngine().SetPaused(true);
    // The clock moves while the engine stands still, so on its return the game finds the whole
    // absence at once.
    game.GetClock().Advance(seconds);
    game.GetEngine().SetPaused(false);
  }
};

TEST_F(OnlineConnection, TheRivalReadsTheUsersCurrentProfile) {
  User::keeper = {.id = 4, .keeperName = "Wall", .defense = 23};
  EventManager::KeeperUpdatedEvent();
  Pair(Side::Rival);

  const Properties profile{{"league", 8},     {"stars", kStars},      {"fbId", ""},
                           {"name", "Robin"}, {"userId", User::id},   {"pais", "ES"},
                           {"keeperId", 4},   {"keeperName", "Wall"}, {"keeperDefense", 23}};
  // The maps are compared whole, so a missing, changed or extra property fails.
  EXPECT_EQ(rival->client.CurrentRoom()->others.at(0).properties, profile);
}

TEST_F(OnlineConnection, ALostLineIsTakenUpAgainAtMostOnceASecond) {
  game.Run(2);
  game.Relay().Cut(game.Link());
  game.Frames(3);
  EXPECT_TRUE(PhotonManager::IsStatusOK());

  // This cut follows too soon after the last reconnection. It isn't made good later by itself: two
  // seconds on, the line is still down until Init is called.
  game.Relay().Cut(game.Link());
  game.Run(2);
  EXPECT_FALSE(PhotonManager::IsStatusOK());
  PhotonManager::instance->Init();
  game.Frames(2);
  EXPECT_TRUE(PhotonManager::IsStatusOK());
}

TEST_F(OnlineConnection, MessagesWaitWhileASceneIsBeingReplaced) {
  EventManager::SceneLoadingStartedEvent();
  Net().CreatePrivateRoom("later");
  game.Run(1);
  // The room may exist at the relay by now, but its message is held back until the new scene is
  // there.
  EXPECT_FALSE(Room());

  Scenes::Load("Home");
  game.Frames(2);
  EXPECT_TRUE(Room());
}

TEST_F(OnlineConnection, OnlyALongStayInTheBackgroundCostsTheUserTheRival) {
  KickOff(Side::User);
  // The limit lies between 49 and 51 seconds for a single stay.
  StayInBackground(49);
  EXPECT_FALSE(Gm().receivedAfkSignal);
  StayInBackground(51);
  EXPECT_TRUE(Gm().receivedAfkSignal);
  EXPECT_TRUE(Gm().isBotGame);
}

TEST_F(OnlineConnection, AnyStayInTheBackgroundCallsASearchOff) {
  SearchUntilInARoom();
  StayInBackground(1);
  game.WaitForScene("Home", 1);
  EXPECT_FALSE(Room());
}

}  // namespace
}  // namespace kv
