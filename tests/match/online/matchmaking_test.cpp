/*
 * Checks how the game finds an opponent: by random search in widening tries, by opening a room of
 * its own, or by private invitation. It also checks what it reads from a rival's published
 * properties and how it gets home when a pairing fails. The rival is a second client that opens,
 * joins or leaves rooms, and frames must run in between for either side to see what the other did.
 * Invitations add one duty: once used or found useless, they are withdrawn by a single
 * Club/deleteMatch.
 */
#include "core/events/game_event_manager.h"
#include "core/user/config.h"
#include "home/home_manager.h"
#include "match/online/online_fixture.h"
#include "support/event_recorder.h"

namespace kv {
namespace {

using Matchmaking = OnlineFixture;

TEST_F(Matchmaking, TheFourTriesFindTheRoomsThatSuitAndNoOthers) {
  // A rival's room, the filters in force and the number of the try that should find it. An empty
  // number means that no try may, and that the game opens a room itself.
  struct Case {
    Properties room;
    bool levelFilter;
    bool divisionFilter;
    std::optional<int> foundAtTry;
  };
  // The first four rows move C0 away from kStars: 50 is found at try 0, 51 and 100 at try 1, 101
  // never. The others have both filters on, and each further property that doesn't suit costs a
  // try or rules the room out.
  const std::vector<Case> cases{{{{"C0", kStars - 50}}, false, false, 0},
                                {{{"C0", kStars + 51}}, false, false, 1},
                                {{{"C0", kStars - 100}}, false, false, 1},
                                {{{"C0", kStars + 101}}, false, false, {}},
                                {{{"C0", 900}}, true, true, 2},
                                {{{"C0", 900}, {"C3", 2}}, true, true, 3},
                                {{{"C0", 900}, {"C3", 2}, {"C4", 7}}, true, true, {}},
                                {{{"C1", 1}}, true, true, {}},
                                {{{"C2", 9}}, true, true, {}}};
  game.Show([](Object&) {});  // At home a public room is left at once.
  for (const Case& each : cases) {
    // The distance from the first element is the row's index, which then appears in a failure
    // message.
    SCOPED_TRACE(&each - cases.data());
    Config::useMatchMakingLevelFilter = each.levelFilter;
    Config::useMatchMakingDivisionFilter = each.divisionFilter;
    RivalOpensRoom(each.room);
    Net().JoinRandomRoom(0);
    game.RunUntil("the game is in a room", Room);
    // tryNum says something about the rival's room only if the game joined it, so a room of its
    // own counts as not found.
    EXPECT_EQ(Net().createdRoom ? std::nullopt : std::optional(Net().tryNum), each.foundAtTry);
    if (Net().createdRoom) {
      EXPECT_THAT(Room()->name, testing::MatchesRegex("Robin-1-0[0-9]{3}"));
    }
    Net().LeaveRoom();
  }
}

TEST_F(Matchmaking, TheCreatorBeginsAgainstTheJoinersLineupAndKeeper) {
  Pair(Side::User);
  // A paired room is closed and hidden, so that no third player can get in.
  EXPECT_FALSE(Room()->open || Room()->visible);
  match.WaitForMulligan();

  EXPECT_TRUE(Gm().IsUserTurn());
  EXPECT_EQ(Net().GetRivalID(), std::to_string(rivalId));
  EXPECT_EQ(game.Network().Last("Matches/initializeMatch").reply["Matches"]["rivalName"].Text(),
            "Rue");
  EXPECT_EQ(Net().GetRivalLeague(), 6);
  // The keeper comes from the properties that the rival published, with 17 as its health.
  EXPECT_EQ(Gm().remoteKeeper->id, 3);
  EXPECT_EQ(Gm().remoteKeeper->hp, 17);
}

TEST_F(Matchmaking, AfterASearchThatWasCalledOffTheNextPairStillStarts) {
  // The search goes on at home, up to a room of its own, which it leaves.
  Net().JoinRandomRoom(0);
  game.Run(1);
  EXPECT_FALSE(Room());

  Pair(Side::Rival);
  EXPECT_FALSE(Room()->open || Room()->visible);
  match.WaitForMulligan();
  // The search called off above must not leave a timer behind that replaces this rival with the
  // computer.
  EXPECT_FALSE(Gm().isBotGame);
  EXPECT_EQ(Gm().turn, GameManager::kRivalTurn);
}

TEST_F(Matchmaking, WhenNobodyComesTheComputerPlays) {
  SearchUntilInARoom();
  game.Run(20);
  // Twenty seconds of waiting are not enough to bring in the computer; WaitForMulligan sees the
  // wait through.
  EXPECT_FALSE(Gm().isBotGame);
  match.WaitForMulligan();
  EXPECT_TRUE(Gm().isBotGame);
  EXPECT_FALSE(Room());
  // The id that stands for the computer.
  EXPECT_EQ(Net().GetRivalID(), "-1");
}

TEST_F(Matchmaking, AUserIsNotPairedWithTheirOwnOtherDevice) {
  // Replaces the rival with a second connection under the user's own id.
  rival = Connect(User::id);
  RivalOpensRoom();
  const EventRecorder cancelled(GameEventManager::CancelLookingForOpponent);
  match.Search();
  game.WaitForScene("Home", 5);
  EXPECT_THAT(cancelled.Calls(), testing::ElementsAre(std::tuple(true)));
}

TEST_F(Matchmaking, AnInvitationWaitsUnseenAndIsWithdrawnWhenTheGuestArrives) {
  Net().CreatePrivateRoom("PrivateRoomerino_1");
  game.Run(1);
  EXPECT_EQ(Scenes::ActiveName(), "Home");
  rival->client.JoinRandomRoom({"myLobby", "C0 = 20"});
  // The room is hidden from a random search, but JoinRoom finds it by its name.
  EXPECT_THAT(rival->Hear(), testing::ElementsAre("random join failed"));

  rival->client.JoinRoom("PrivateRoomerino_1");
  game.WaitForScene("Game");
  match.WaitForMulligan();
  EXPECT_TRUE(Gm().IsUserTurn());
  EXPECT_EQ(game.Network().Count("Club/deleteMatch"), 1);
}

TEST_F(Matchmaking, AnInvitationThatIsGoneIsReportedAndWithdrawn) {
  // Tells the game whose invitation to withdraw.
  HomeManager::privateMatchOwnerId = rivalId;
  // True means just that the attempt was made. That the room is gone turns out later, from the
  // relay's answer.
  EXPECT_TRUE(Net().JoinPrivateRoom("PrivateRoomerino_2"));
  game.WaitForText("already been accepted");
  EXPECT_FALSE(Net().isPrivate);
  EXPECT_EQ(game.Network().Count("Club/deleteMatch"), 1);
}

// Anybody may open a room under an inviter's name, and call themselves by the inviter's name too.
TEST_F(Matchmaking, AGuestPlaysOnlyInTheInvitersOwnRoom) {
  const auto impostor = Connect(game.CreateOtherUser("Sly").id);
  impostor->client.CreateRoom(NetworkManager::PrivateRoomName(rivalId),
                              {.lobby = "myLobby", .visible = false});
  impostor->Hear();
  Find<HomeManager>()->JoinPrivateGame(rivalId);
  game.WaitForText("already been accepted");
  game.Run(2);

  EXPECT_EQ(Scenes::ActiveName(), "Home");
  EXPECT_FALSE(Room());
  EXPECT_FALSE(Net().isPrivate);
  EXPECT_EQ(game.Network().Count("Club/deleteMatch"), 1);
  // Who owns the room can be seen only from inside, so the guest enters first and leaves on
  // finding somebody else.
  EXPECT_THAT(impostor->Hear(), testing::ElementsAre("entered Robin", "left Robin"));
}

TEST_F(Matchmaking, ARivalsNameMustBeAText) {
  Pair(Side::User);
  const std::string nickname = "player" + std::to_string(rivalId);
  // A number or an empty text gives way to the nickname built from the id. The last case shows
  // that a proper name counts again after bad ones.
  const std::pair<PropertyValue, std::string> cases[] = {
      {"Rue", "Rue"}, {7, nickname}, {"", nickname}, {"Ann", "Ann"}};
  for (const auto& [name, shown] : cases) {
    rival->client.SetProperties({{"name", name}});
    game.Frames();
    EXPECT_EQ(Net().GetRivalName(), shown);
  }
}

TEST_F(Matchmaking, ARivalsKeeperHealthMustFitItsDigits) {
  Pair(Side::User);
  // What the game falls back on for anything outside 1 to 99 or not a number. The text "23" is
  // still read as 23.
  const int usual = KeeperData::ForComputer().defense;
  const std::pair<PropertyValue, int> cases[] = {{17, 17},
                                                 {"23", 23},
                                                 {99, 99},
                                                 {0, usual},
                                                 {100, usual},
                                                 {"x", usual},
                                                 {-5, usual},
                                                 {std::numeric_limits<int>::min(), usual},
                                                 {std::numeric_limits<int>::max(), usual}};
  for (const auto& [health, read] : cases) {
    rival->client.SetProperties({{"keeperDefense", health}});
    game.Frames();
    // Wrapping the value in a property map gives a readable text for it, whatever its type.
    EXPECT_EQ(Net().GetRivalKeeper().defense, read) << PropertyText({{"h", health}}, "h");
  }
}

TEST_F(Matchmaking, AGuestWhoLeavesBeforeTheMatchHasLoadedLeadsHome) {
  Net().CreatePrivateRoom("PrivateRoomerino_1");
  game.Frames();
  rival->client.JoinRoom("PrivateRoomerino_1");
  game.Frames();
  rival->Hear();
  // The guest is gone before the match has loaded. The ten seconds further down give a load that
  // was already due the time to show itself.
  rival->client.LeaveRoom();
  game.AcceptOverlay("rival disconnected");
  game.Run(10);
  EXPECT_EQ(Scenes::ActiveName(), "Home");
  EXPECT_FALSE(GameManager::instance);
}

TEST_F(Matchmaking, AGuestWhoseLineIsCutOnTheWayIntoTheMatchGoesHome) {
  rival->client.CreateRoom(NetworkManager::PrivateRoomName(rivalId), {.lobby = "myLobby"});
  Net().JoinPrivateRoom(NetworkManager::PrivateRoomName(rivalId));
  game.RunUntil("the game is in the room", Room);
  // Cut as soon as the game is in the room, while it is still on its way into the match. There is
  // no table yet on which the computer could take over.
  game.Relay().Cut(game.Link());
  game.AcceptOverlay("trying to find an opponent");
  EXPECT_EQ(Scenes::ActiveName(), "Home");
}

}  // namespace
}  // namespace kv
