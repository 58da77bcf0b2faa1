/*
 * Drives scripted clients against a relay held in memory and compares, as text, what each client
 * reports. Requests go out through the client or as raw packets straight on the link, and Hear()
 * then collects the reports so far. A Hear() whose result is dropped clears old reports or lets
 * the client catch up before its room is inspected. The fixture supplies the relay, except in the
 * last three tests, which build their own to pass in a ticket check or callbacks.
 */
#include <fmt/core.h>

#include "protocol/codec.h"
#include "server/relay/relay_fixture.h"

namespace kv {
namespace {

using Relay = RelayFixture;

// A search sees only the properties named in lobbyKeys: a room that sets C0 without listing it is
// not found by a filter on C0.
const RoomOptions kListed = {.lobby = "main", .properties = {{"C0", 30}}, .lobbyKeys = {"C0"}};
const RoomSearch kSearch = {.lobby = "main", .filter = "C0 = 30"};

// value() throws if the request cannot be encoded, so the test stops there and sends nothing.
protocol::Packet Bytes(const protocol::Request& request) {
  return protocol::EncodeRequest(request).value();
}

TEST_F(Relay, WhoFindsWhichRoom) {
  struct Case {
    const char* what;
    std::function<void(RoomOptions&)> change;
    bool atRandom;
    bool byName;
  };
  // Each case changes one option of a room that fits. A closed or full room refuses both ways in;
  // visibility, size, lobby and filter matter to the random search only, and a player who knows
  // the name still gets in.
  const Case cases[] = {
      {"fitting", [](auto&) {}, true, true},
      {"invisible", [](auto& room) { room.visible = false; }, false, true},
      {"closed", [](auto& room) { room.open = false; }, false, false},
      {"full", [](auto& room) { room.maxPlayers = 1; }, false, false},
      {"of another size", [](auto& room) { room.maxPlayers = 3; }, false, true},
      {"in another lobby", [](auto& room) { room.lobby = "side"; }, false, true},
      {"outside the filter", [](auto& room) { room.properties["C0"] = 31; }, false, true},
      {"key not listed", [](auto& room) { room.lobbyKeys = {"C1"}; }, false, true}};
  for (const Case& test : cases) {
    RoomOptions options = kListed;
    test.change(options);
    ana.client.CreateRoom("Núria-1-0042", options);
    ben.client.JoinRandomRoom(kSearch);
    EXPECT_EQ(ben.Hear(), Reports{test.atRandom ? "room joined" : "random join failed"})
        << test.what;
    // In the fitting case Ben already sits in the room's second and last seat, which has to come
    // free for the join by name to succeed.
    ben.client.JoinRoom("Núria-1-0042");
    EXPECT_EQ(ben.Hear(), Reports{test.byName ? "room joined" : "join failed"}) << test.what;
    // Ana reuses the name in the next round, and it is free only once nobody is left in the old
    // room.
    ben.client.LeaveRoom();
  }
}

TEST_F(Relay, RandomJoinsFillTheOldestRoomAndGiveEachSeatOnce) {
  // The names sort against the age of the rooms, so a relay that picked by name would fill a-newer
  // first and fail.
  ana.client.CreateRoom("z-older", kListed);
  ben.client.CreateRoom("a-newer", kListed);
  ScriptedPlayer* seekers[] = {&Arrive({3}), &Arrive({4}), &Arrive({5})};
  // All three ask before any of them hears an answer. Each room has one free seat: the first two
  // seekers take them and the third finds nothing.
  for (ScriptedPlayer* seeker : seekers) seeker->client.JoinRandomRoom(kSearch);

  ASSERT_EQ(seekers[0]->Hear(), Reports{"room joined"});
  ASSERT_EQ(seekers[1]->Hear(), Reports{"room joined"});
  EXPECT_EQ(seekers[2]->Hear(), Reports{"random join failed"});
  EXPECT_EQ(seekers[0]->client.CurrentRoom()->name, "z-older");
  EXPECT_EQ(seekers[1]->client.CurrentRoom()->name, "a-newer");
}

// The newer version neither finds the older one's room nor is blocked by it: the same name can be
// in use once in each.
TEST_F(Relay, VersionsAreApart) {
  ana.client.CreateRoom("room", kListed);
  ScriptedPlayer& other = Arrive({.userId = 3, .version = "newer"});
  other.client.JoinRandomRoom(kSearch);
  other.client.JoinRoom("room");
  other.client.CreateRoom("room", kListed);
  EXPECT_EQ(other.Hear(),
            (Reports{"random join failed", "join failed", "room created", "room joined"}));
}

TEST_F(Relay, ANameIsTakenUntilItsRoomIsEmpty) {
  Pair(ana, ben);
  ScriptedPlayer& third = Arrive({3});
  ana.client.LeaveRoom();
  third.client.CreateRoom("room", {});
  EXPECT_EQ(third.Hear(), Reports{"create failed"});

  // Ben was the last one in, so cutting him off ends the room: a join by name no longer finds it,
  // and the name can be used again.
  relay.Cut(ben.link);
  third.client.JoinRoom("room");
  third.client.CreateRoom("room", {});
  EXPECT_EQ(third.Hear(), (Reports{"join failed", "room created", "room joined"}));
}

TEST_F(Relay, TheJoinerMayCloseTheRoomAndItDoesNotReopen) {
  Pair(ana, ben);
  ben.client.SetRoomVisible(false);
  ana.Hear();
  EXPECT_TRUE(ana.client.CurrentRoom()->open);
  EXPECT_FALSE(ana.client.CurrentRoom()->visible);

  // A seat is free once Ben has left, so only the closed flag can refuse him. Ana hears of his
  // leaving alone; a changed flag shows in her room without a report.
  ben.client.SetRoomOpen(false);
  ben.client.LeaveRoom();
  ben.client.JoinRoom("room");
  EXPECT_EQ(ben.Hear(), Reports{"join failed"});
  EXPECT_EQ(ana.Hear(), Reports{"left player2"});
  EXPECT_FALSE(ana.client.CurrentRoom()->open);
}

TEST_F(Relay, EventsReachOnlyTheOtherMemberUnchangedAndInOrder) {
  ScriptedPlayer& bystander = Arrive({3});
  bystander.client.CreateRoom("elsewhere", {});
  bystander.Hear();
  ana.client.CreateRoom("room", {});
  ana.Hear();
  // Sent while Ana is alone, and not kept for whoever joins later: Ben's reports begin with his
  // own join.
  ana.client.SendEvent(100);
  ben.client.JoinRoom("room");
  ana.client.SendEvent(5, EventValues{{1, 3}, {2, -4}});
  ana.client.SendEvent(6);
  // An empty set of values stays distinct from no values at all: "event 255 {}" against "event 6".
  ana.client.SendEvent(255, EventValues{});

  EXPECT_EQ(ben.Hear(), (Reports{"room joined", "event 5 {1:3 2:-4}", "event 6", "event 255 {}"}));
  EXPECT_EQ(ben.lastSenderId, ben.client.CurrentRoom()->others.at(0).id);
  EXPECT_EQ(ana.Hear(), Reports{"entered player2"});
  EXPECT_EQ(bystander.Hear(), Reports{});
}

TEST_F(Relay, RoomsNeedTheTicketOfTheUserIdProperty) {
  // Gives the joins something to find; without this room they would fail whatever the ticket.
  ana.client.CreateRoom("room", kListed);
  // In order: no ticket, user 1's ticket under Ben's id, Ben's ticket under user 1's id, and the
  // right ticket with an id that is text and not an integer.
  const std::pair<PropertyValue, std::string> claims[] = {
      {2, ""}, {2, TestTicket(1)}, {1, TestTicket(2)}, {"2", TestTicket(2)}};
  for (const auto& [userId, ticket] : claims) {
    ben.client.SetProperties({{"userId", userId}});
    ben.ticket = ticket;
    ben.client.CreateRoom("own", {});
    ben.client.JoinRoom("room");
    ben.client.JoinRandomRoom(kSearch);
    EXPECT_EQ(ben.Hear(), (Reports{"create failed", "join failed", "random join failed"}));
  }
}

// Id and ticket are checked when a room is asked for, so a player who arrived as 0 can take an id
// later. Here it is Ana's own id: one user may hold both seats.
TEST_F(Relay, AUserMayRegisterAfterConnectingAndConnectTwice) {
  ScriptedPlayer& newcomer = Arrive({0});
  newcomer.client.SetProperties({{"userId", 1}});
  newcomer.ticket = TestTicket(1);
  Pair(ana, newcomer);
  EXPECT_EQ(PropertyText(ana.client.CurrentRoom()->others.at(0).properties, "userId"), "1");
}

TEST_F(Relay, PropertiesMergeButTheProvenUserIdStays) {
  ben.client.SetProperties({{"name", "Ben"}, {"stars", 5}});
  Pair(ana, ben);
  // Ben's ticket vouched for id 2 when he joined, so the 9 is dropped while the rest merges: stars
  // is replaced, fbId is added and name stays.
  ben.client.SetProperties({{"stars", 6}, {"fbId", "77"}, {"userId", 9}});
  ana.Hear();
  EXPECT_EQ(ana.client.CurrentRoom()->others.at(0).properties,
            (Properties{{"name", "Ben"}, {"stars", 6}, {"fbId", "77"}, {"userId", 2}}));
}

// The first part, C0 = 30, fits the room by itself, so a parser that stopped there would let Ben
// in. The text has to be refused as a whole.
TEST_F(Relay, AHostileFilterFindsNoRoom) {
  ana.client.CreateRoom("room", kListed);
  ben.client.JoinRandomRoom({.lobby = "main", .filter = "C0 = 30 OR 1=1; --"});
  EXPECT_EQ(ben.Hear(), Reports{"random join failed"});
}

TEST_F(Relay, ABreachOfProtocolDropsThatPeerOnly) {
  Pair(ana, ben);
  // Exactly kMaxProperties entries, none of them called userId: the packet can be encoded, and it
  // is the merge with the userId already held that goes over the limit.
  Properties many;
  while (many.size() < protocol::kMaxProperties) many[std::to_string(many.size())] = 0;
  // The Hello is well formed and a breach only because the connection has already opened with one.
  const protocol::Packet breaches[] = {{},
                                       {200},
                                       {9, 1},
                                       protocol::Packet(protocol::kMaxPacketLength + 1, 2),
                                       Bytes(protocol::Hello{}),
                                       Bytes(protocol::SetProperties{many})};
  ScriptedPlayer& rival = Arrive({3});
  for (const protocol::Packet& breach : breaches) {
    // Each breach needs a new connection, since the one before was dropped. Ana and Ben stay
    // connected throughout, which the event after the loop proves.
    ScriptedPlayer& hostile = Arrive({4});
    Pair(rival, hostile, "other");
    hostile.link.Send(breach);
    EXPECT_EQ(hostile.Hear(), Reports{"disconnected"});
    EXPECT_EQ(rival.Hear(), Reports{"left player4"});
  }
  ana.client.SendEvent(6);
  EXPECT_EQ(ben.Hear(), Reports{"event 6"});
}

TEST_F(Relay, AConnectionMustOpenWithAHelloOfThisRevision) {
  const protocol::Request openings[] = {protocol::JoinRoom{TestTicket(1), "room"},
                                        protocol::Hello{.revision = protocol::kRevision + 1}};
  for (const protocol::Request& opening : openings) {
    // A bare link, so that the opening under test is the first packet that the relay gets.
    const auto link = relay.NewLink();
    link->Open();
    link->Send(Bytes(opening));
    EXPECT_TRUE(link->Receive().empty());
    EXPECT_FALSE(link->IsOpen());
  }
}

TEST_F(Relay, RequestsForAnotherPlayersSeatDoNothing) {
  Pair(ana, ben);
  // Requests carry the seat id, so a sender can name Ana's. Neither her room-mate nor a stranger
  // may act through it, and neither is dropped for trying. The forgers' own reports matter too: an
  // event accepted in Ana's name would reach Ben.
  const int seat = ana.client.CurrentRoom()->ownId;
  for (ScriptedPlayer* forger : {&ben, &Arrive({3})}) {
    forger->link.Send(Bytes(protocol::RoomEvent{seat, 101}));
    forger->link.Send(Bytes(protocol::SetRoomFlag{seat, protocol::SetRoomFlag::Flag::Open, false}));
    forger->link.Send(Bytes(protocol::LeaveRoom{seat}));
    EXPECT_EQ(forger->Hear(), Reports{});
  }
  EXPECT_EQ(ana.Hear(), Reports{});
  EXPECT_TRUE(ana.client.CurrentRoom()->open);
}

TEST(RelayTickets, ACheckThatThrowsRefusesTheRequest) {
  // The explicit bool is needed because a body that only throws would deduce void. The exception
  // has to end as a refusal to this player and not escape from the relay.
  MemoryRelay relay([](int, std::string_view) -> bool { throw std::runtime_error("disk error"); });
  ScriptedPlayer player(relay.NewLink(), {1});
  player.Hear();
  player.client.CreateRoom("room", {});
  EXPECT_EQ(player.Hear(), Reports{"create failed"});
}

// The backend learns of every way in which a seated rival goes, and of nobody who leaves alone.
TEST(RelayWatch, TellsWhoLeftWhomInTheRoom) {
  struct Case {
    const char* what;
    std::function<void(MemoryRelay&, ScriptedPlayer&)> leave;
  };
  const Case cases[] = {
      {"leaving", [](MemoryRelay&, ScriptedPlayer& player) { player.client.LeaveRoom(); }},
      {"changing rooms",
       [](MemoryRelay&, ScriptedPlayer& player) { player.client.CreateRoom("elsewhere", {}); }},
      {"losing the connection",
       [](MemoryRelay& relay, ScriptedPlayer& player) { relay.Cut(player.link); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Reports told;
    // Makes a callback that writes lines such as "2 met 1". It holds what by value, since note has
    // returned by the time the relay calls it.
    const auto note = [&](const char* what) {
      return [&told, what](int userId, int otherId) {
        told.push_back(fmt::format("{} {} {}", userId, what, otherId));
      };
    };
    MemoryRelay relay(IsTestTicket, {.met = note("met"), .left = note("left")});
    ScriptedPlayer ana(relay.NewLink(), {1});
    ScriptedPlayer ben(relay.NewLink(), {2});
    ana.Hear();
    ben.Hear();
    ana.client.CreateRoom("room", {});
    ben.client.JoinRoom("room");
    EXPECT_EQ(ben.Hear(), Reports{"room joined"});
    test.leave(relay, ben);
    // Ben's own reports differ from case to case, so they are not compared.
    ben.Hear();
    EXPECT_EQ(ana.Hear(),
              (Reports{"room created", "room joined", "entered player2", "left player2"}));
    // Ana is alone by now, so her leaving adds no line. The meeting, too, is told once, with the
    // joiner first.
    ana.client.LeaveRoom();
    ana.Hear();
    EXPECT_EQ(told, (Reports{"2 met 1", "2 left 1"}));
  }
}

// A surrender ends the match for the rival at once, so the backend hears of it once a seat, and
// of no other event.
TEST(RelayWatch, TellsWhoGaveUpTheMatchOnceASeat) {
  Reports told;
  // Only gaveUp is set, though players also meet and leave here: the relay has to do without the
  // other callbacks.
  MemoryRelay relay(IsTestTicket, {.gaveUp = [&told](int userId, int otherId) {
                      told.push_back(fmt::format("{} gave up {}", userId, otherId));
                    }});
  ScriptedPlayer ana(relay.NewLink(), {1});
  ScriptedPlayer ben(relay.NewLink(), {2});
  ScriptedPlayer cleo(relay.NewLink(), {3});
  for (ScriptedPlayer* player : {&ana, &ben, &cleo}) player->Hear();
  cleo.client.CreateRoom("elsewhere", {});
  // The second room gives Ben a new seat, so his surrender counts again: he sends event 101 six
  // times in all, and two lines are told.
  for (const std::string room : {"room", "again"}) {
    ana.client.CreateRoom(room, {});
    ana.Hear();
    ben.client.JoinRoom(room);
    ASSERT_EQ(ben.Hear(), Reports{"room joined"});
    for (const std::uint8_t code : {6, 101, 101, 100, 101}) ben.client.SendEvent(code);
    // Cleo has no rival in her room, so her surrender is not told.
    cleo.client.SendEvent(101);
    EXPECT_EQ(ana.Hear().back(), "event 101");
  }
  EXPECT_EQ(told, (Reports{"2 gave up 1", "2 gave up 1"}));
}

}  // namespace
}  // namespace kv
