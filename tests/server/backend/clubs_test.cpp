/*
 * Takes clubs from founding to dissolution as seen by several users: joining, chat, donated cards,
 * invitations, replays and the weekly event. The BackendClubs fixture registers the users, founds
 * two clubs and lets Bob join Ann's, so each test starts from there. Call returns the "Club" part
 * of a successful reply, and Chat picks the messages of one type that a given viewer gets. Two
 * tests also write to the database file through a connection of their own, to see how polls deal
 * with changes that the backend did not make.
 */
#include <chrono>
#include <functional>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>

#include "server/backend/backend_fixture.h"

namespace kv::server {
namespace {

constexpr int kNotAMember = 711;
// Card ids, named by how rare the cards are. The tests rely on the first two being allowed in a
// request and the third being too rare for one.
constexpr int kCommon = 1;
constexpr int kRare = 7;
constexpr int kEpic = 13;

Fields Founding(const std::string& name, bool open = true, int stars = 0) {
  return {{"name", name}, {"desc", "d"}, {"is_open", open ? "1" : "0"}, {"stars", Field(stars)}};
}

Fields Wish(int card) {
  return {{"id_card", Field(card)}, {"card_type", "1"}};
}

Fields Donation(int card, const TestUser& to) {
  Fields fields = Wish(card);
  fields.emplace_back("id_member", Field(to.id));
  return fields;
}

Fields Of(const TestUser& user) {
  return {{"id_user", Field(user.id)}};
}

// Ann is the captain and Bob a member. Eve is in no club, and Rex leads a closed one.
class BackendClubs : public BackendFixture {
protected:
  // Runs after the members below are ready. Ann's club is open, so Bob is a member at once,
  // without being accepted.
  BackendClubs() { Call(bob, "joinClub", {{"id_club", Field(club)}}); }

  // A reply without a "Club" part gives null here instead of throwing.
  Reply Call(const TestUser& user, const std::string& action, Fields fields = {}) {
    return Succeeds(user, "Club/" + action, std::move(fields)).value("Club", Reply());
  }

  int Found(const TestUser& user, const Fields& fields) {
    // Replaces the whole wallet, so a founder's coins, stars and experience drop to 0. Founding
    // costs 1000, which leaves 200.
    backend->SetBalances(user.id, {.cash = 1200});
    return Call(user, "createClub", fields).at("club").at("id");
  }

  std::vector<Reply> Chat(const TestUser& viewer, const std::string& type) {
    std::vector<Reply> found;
    // The copy is needed: at() gives a reference into the temporary that Call returned, which
    // would be gone before the loop runs.
    for (const Reply& message : Reply(Call(viewer, "getMessages").at("messages"))) {
      if (message.at("type") == type) found.push_back(message);
    }
    return found;
  }

  std::string LogAgainst(const TestUser& rival, const std::string& userName = "Ann",
                         const std::string& rivalName = "REX") const {
    // Nearly all values are texts, as in a form, but the rival's id and one keeper's points are
    // numbers, so the server has to take both.
    Reply log{{"result", "1"},          {"division", "8"},     {"userName", userName},
              {"rivalName", rivalName}, {"userLevel", "1"},    {"rivalLevel", "1"},
              {"rivalId", rival.id},    {"userKeeperId", "1"}, {"remoteKeeperId", "2"},
              {"userKeeperHp", "9"},    {"remoteKeeperHp", 9}, {"waitTimers", "0"},
              {"events", "1,6"}};
    // Puts the starting lineup on both sides. An id below kFirstMagicId goes to "userPlayers" and
    // "rivalPlayers", any other to "userMagics" and "rivalMagics". Only the id and level are
    // given.
    for (const int id : content.cards.starterLineup) {
      const std::string kind = id < kFirstMagicId ? "Players" : "Magics";
      for (const char* side : {"user", "rival"})
        log[side + kind].push_back({{"id", id}, {"lvl", 2}});
    }
    return log.dump();
  }

  // Members are initialized in the order of declaration, after the base class has started the
  // backend and registered Ann. A founder must therefore stand above the club that it founds.
  TestUser bob = Register("Bob");
  TestUser eve = Register("Eve");
  TestUser rex = Register("Rex");
  int club = Found(ann, Founding("Élan Vale"));
  int closedClub = Found(rex, Founding("Rex Only", false));
};

TEST_F(BackendClubs, FoundingCostsCashAndTheClubComesBackAtTheNextLaunch) {
  EXPECT_EQ(backend->BalancesOf(ann.id).cash, 200);
  // Drops whatever the backend held in memory, so the club below must come from the database.
  Restart();
  const Reply node = StartUp(bob).at("usuario").at("club");
  EXPECT_EQ(node.at("id"), club);
  EXPECT_EQ(node.at("num_members"), 2);
  EXPECT_EQ(node.at("messages").at(0).at("type"), "JoinMessage");
  EXPECT_EQ(StartUp(eve).at("usuario").at("club"), Reply::object());
}

// A newcomer who wins a few matches against the computer can found a club in the same sitting,
// without opening a box or buying anything.
TEST_F(BackendClubs, ANewcomerCanFoundAClubAfterAFewWins) {
  constexpr int kWinsInAFirstSitting = 6;
  // Not founded through Found, which would hand over the cash that this test wants to see earned.
  const TestUser newcomer = Register("Nia");
  const int price = content.settings.at("config_club_cost_create");
  int wins = 0;
  // Stops at the price or after six wins, whichever comes first; the ASSERT below then tells the
  // two apart.
  while (backend->BalancesOf(newcomer.id).cash < price && wins < kWinsInAFirstSitting) {
    Play(newcomer, 1, 2);
    ++wins;
  }
  const int cash = backend->BalancesOf(newcomer.id).cash;
  ASSERT_GE(cash, price) << "after " << wins << " wins";
  Call(newcomer, "createClub", Founding("Nia's Nine"));
  EXPECT_EQ(backend->BalancesOf(newcomer.id).cash, cash - price);
}

TEST_F(BackendClubs, ForbiddenRequestsChangeNothing) {
  const TestUser sam = Register("Sam");
  // Eve has fewer than the 100 stars that this club asks for.
  const int choosy = Found(sam, Founding("Choosy", true, 100));
  // The club is closed, so this only leaves a request with Rex. Ann must not be able to answer it.
  Call(eve, "joinClub", {{"id_club", Field(closedClub)}});
  // Gives the donation cases a real request to aim at, and starts the cooldown that refuses Ann a
  // second one.
  Call(ann, "requestCard", Wish(kCommon));
  const Reply replay = Call(ann, "sendReplay", {{"data", LogAgainst(rex)}}).at("messages").at("id");
  // Level 1 and 5 copies each, so that these three are not refused for want of a card. Bob is left
  // out on purpose: he is the "no copy" case.
  for (const TestUser* user : {&ann, &eve, &rex}) backend->SetHolding(user->id, kCommon, {1, 5});
  // Bob owns the epic and the rare card, so his requests fail for being too rare and not asked
  // for, not for lacking them.
  backend->SetHolding(bob.id, kEpic, {1, 5});
  backend->SetHolding(bob.id, kRare, {1, 5});
  // Enough to found a club, so only his membership stands in the way.
  backend->SetBalances(bob.id, {.cash = 5000});

  struct Case {
    const char* why;
    const TestUser& user;
    const char* action;
    Fields fields;
  };
  const std::vector<Case> cases{
      {"too poor", eve, "createClub", Founding("Poor")},
      {"has a club", bob, "createClub", Founding("Second")},
      {"has a club", bob, "joinClub", {{"id_club", Field(closedClub)}}},
      {"too few stars", eve, "joinClub", {{"id_club", Field(choosy)}}},
      {"no such club", eve, "joinClub", {{"id_club", "99"}}},
      {"outsider", eve, "sendTextMessage", {{"msg", "hi"}}},
      {"outsider", eve, "requestCard", Wish(kCommon)},
      {"outsider", eve, "donateCard", Donation(kCommon, ann)},
      {"outsider", eve, "sendReplay", {{"data", LogAgainst(rex)}}},
      {"outsider", eve, "sendMatch", {}},
      {"outsider", eve, "deleteMatch", Of(ann)},
      {"outsider", eve, "getEventInfo", {{"id_event", "1"}}},
      {"outsider", eve, "acceptMember", Of(eve)},
      {"another club", rex, "donateCard", Donation(kCommon, ann)},
      {"another club", rex, "viewReplay", {{"id", Field(replay)}}},
      {"another club", rex, "kickMember", Of(bob)},
      {"another club", rex, "leaveClub", {{"id_club", Field(club)}}},
      {"asked another club", ann, "acceptMember", Of(eve)},
      {"asked another club", ann, "rejectMember", Of(eve)},
      {"not the captain", bob, "kickMember", Of(ann)},
      {"oneself", ann, "kickMember", Of(ann)},
      {"own request", ann, "donateCard", Donation(kCommon, ann)},
      {"no copy", bob, "donateCard", Donation(kCommon, ann)},
      {"not asked for", bob, "donateCard", Donation(kRare, ann)},
      {"cooldown", ann, "requestCard", Wish(kRare)},
      {"too rare", bob, "requestCard", Wish(kEpic)},
      {"not owned", bob, "requestCard", Wish(9)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.why);
    Fails(kRefused, test.user, std::string("Club/") + test.action, test.fields);
  }

  // Eve is no longer too poor, so each founding below fails for its own reason.
  backend->SetBalances(eve.id, {.cash = 5000});
  // 150 stars can be read as a number but is not accepted as a requirement, hence a refusal and
  // not an error.
  Fails(kRefused, eve, "Club/createClub", Founding("Odd", true, 150));
  // Two characters are too few for a name and 21 too many; a message of 201 is too long as well.
  Fails(kError, eve, "Club/createClub", Founding("ab"));
  Fails(kError, eve, "Club/createClub", Founding(std::string(21, 'a')));
  Fails(kError, ann, "Club/sendTextMessage", {{"msg", std::string(201, 'a')}});
  Fails(kError, ann, "Club/sendTextMessage", {{"msg", ""}});
  Fails(kError, ann, "Club/sendTextMessage", {{"msg", "two\nlines"}});
  Fails(kNotAMember, eve, "Club/getMessages");
  // Comes last, because this override alone would also refuse Eve's foundings above.
  backend->OverrideConfig("config_min_division_clubs", 8);
  Fails(kRefused, eve, "Club/createClub", Founding("Too early"));
}

TEST_F(BackendClubs, TextsAreStoredAndSearchedLiterally) {
  // Mixes a quote and a comment mark of SQL, markup, and the two wildcards of LIKE, each of which
  // must be kept as plain text.
  const std::string name = "'; DROP--<b>%_";
  const std::string text = "\"); DELETE FROM users; <color=red>¡olé! ⚽";
  Fields founding = Founding(name);
  // Founding has already put in a "desc" of "d". The check below expects this text, so the later
  // of two fields with the same name counts.
  founding.emplace_back("desc", text);
  const int id = Found(eve, founding);
  Call(eve, "sendTextMessage", {{"msg", text}});
  Succeeds(eve, "Users/setName", {{"name", name}});

  const Reply info = Call(eve, "getClubInfo", {{"id_club", Field(id)}});
  EXPECT_EQ(info.at("nombre"), name);
  EXPECT_EQ(info.at("desc"), text);
  EXPECT_EQ(Chat(eve, "Text").at(0).at("message"), text);
  EXPECT_TRUE(Chat(ann, "Text").empty());
  const Reply replay = Call(eve, "sendReplay", {{"data", LogAgainst(rex, name)}}).at("messages");
  EXPECT_EQ(replay.at("local_name"), name);
  EXPECT_EQ(replay.at("local_club"), name);
  // There are three clubs, and the empty text finds them all. "%" and "_" find only the name that
  // contains them; as wildcards they would find three. "éLAN" finds "Élan Vale", so case is
  // ignored for accented letters too.
  for (const auto& [part, count] : std::map<std::string, std::size_t>{
           {"", 3}, {"%", 1}, {"_", 1}, {"éLAN", 1}, {"' OR 1=1 --", 0}}) {
    EXPECT_EQ(Call(bob, "searchClub", {{"name", part}}).size(), count) << part;
  }
}

TEST_F(BackendClubs, OnlyTheCaptainSeesAndAnswersARequestToJoin) {
  const Fields join{{"id_club", Field(closedClub)}};
  // Bob has to leave Ann's club before he can ask to join another.
  Call(bob, "leaveClub", {{"id_club", Field(club)}});
  // Eve asks twice, and still only two requests stand below.
  for (const TestUser* user : {&bob, &eve, &eve}) {
    // A closed club does not take them in yet, so the reply carries no club id.
    EXPECT_FALSE(Call(*user, "joinClub", join).at("club").contains("id"));
  }
  // More texts than a chat shows: only 50 of the 60 come back, but the older requests to join are
  // not pushed out by them.
  for (int i = 0; i < 60; ++i) Call(rex, "sendTextMessage", {{"msg", Field(i)}});
  EXPECT_EQ(Chat(rex, "JoinRequest").size(), 2u);
  EXPECT_EQ(Chat(rex, "Text").size(), 50u);
  EXPECT_EQ(Call(bob, "getClubData"), Reply::object());

  Call(rex, "acceptMember", Of(bob));
  EXPECT_EQ(Call(bob, "getClubData").at("id"), closedClub);
  // Eve's request still waits, but Bob is a plain member and gets to see none.
  EXPECT_TRUE(Chat(bob, "JoinRequest").empty());
  Fails(kRefused, bob, "Club/acceptMember", Of(eve));
  Fails(kRefused, bob, "Club/rejectMember", Of(eve));

  // Entering another club withdraws Eve's request, so Rex has nothing left to accept.
  Call(eve, "joinClub", {{"id_club", Field(club)}});
  EXPECT_TRUE(Chat(rex, "JoinRequest").empty());
  Fails(kRefused, rex, "Club/acceptMember", Of(eve));
}

TEST_F(BackendClubs, AFullClubTakesNobody) {
  const Fields join{{"id_club", Field(closedClub)}};
  // Eve asks while there is still room, so her request is already waiting when the club fills up.
  Call(eve, "joinClub", join);
  // Starts at 1 because Rex himself is the first member.
  for (int i = 1; i < content.clubs.mostMembers; ++i) {
    const TestUser user = Register("User " + Field(i));
    Call(user, "joinClub", join);
    Call(rex, "acceptMember", Of(user));
  }
  Fails(kRefused, eve, "Club/joinClub", join);
  EXPECT_EQ(Call(eve, "searchClub", {{"name", "Rex"}}).at(0).at("can_join"), false);

  // The request that cannot be granted is refused, and goes: the captain is told to drop its row.
  Fields accept = Of(eve);
  // Fails cannot be used here, since it demands that nothing stored changes, and this refusal
  // deletes the request.
  accept.emplace_back("ticket", rex.ticket);
  EXPECT_EQ(Post("Club/acceptMember", accept).at("status"), kRefused);
  EXPECT_EQ(Call(eve, "getClubData"), Reply::object());
  EXPECT_TRUE(Chat(rex, "JoinRequest").empty());
  EXPECT_EQ(Chat(rex, "DeleteMessage").back().at("type_to_delete"), "JoinRequest");
  // The request is gone, so a second answer has nothing to act on and changes nothing.
  Fails(kRefused, rex, "Club/rejectMember", Of(eve));
}

// A donation is free to the donor, so at the cap it still goes, and says what it earned.
TEST_F(BackendClubs, ADonationAtTheCashCapEarnsOnlyTheExperience) {
  backend->SetHolding(bob.id, kRare, {1, 5});
  backend->SetBalances(bob.id, {.cash = 9'999'998});
  Call(ann, "requestCard", Wish(kRare));
  const Reply earned = Call(bob, "donateCard", Donation(kRare, ann));
  EXPECT_EQ(earned.at("cash"), 0);
  EXPECT_EQ(earned.at("experience"), 10);
  // SetBalances left the experience at 0, so the 10 are this donation's. For the cash there was no
  // room.
  EXPECT_EQ(backend->BalancesOf(bob.id), (Balances{.cash = 9'999'998, .experience = 10}));
  EXPECT_EQ(backend->HoldingOf(ann.id, kRare)->copies, 1);
}

TEST_F(BackendClubs, DonationsMoveCopiesUntilTheRequestIsFullAndAreAnnouncedOnce) {
  backend->SetHolding(bob.id, kRare, {1, 5});
  const Balances before = backend->BalancesOf(bob.id);
  EXPECT_EQ(Call(ann, "requestCard", Wish(kRare)).at("donation_timer"), 8 * kHour);
  // Ann sees her own request but cannot fill it herself.
  EXPECT_EQ(Chat(ann, "Request").at(0).at("can_donate"), false);
  EXPECT_EQ(Call(bob, "donateCard", Donation(kRare, ann)).at("request").at("can_donate"), true);
  // Bob still holds 3 of his 5 copies, so it is the request that is full after two, not his stock
  // that is empty.
  EXPECT_EQ(Call(bob, "donateCard", Donation(kRare, ann)).at("request").at("can_donate"), false);
  Fails(kRefused, bob, "Club/donateCard", Donation(kRare, ann));

  EXPECT_EQ(backend->HoldingOf(bob.id, kRare)->copies, 3);
  EXPECT_EQ(backend->HoldingOf(ann.id, kRare)->copies, 2);
  // Each of the two copies earned Bob 50 cash and 10 experience.
  EXPECT_EQ(backend->BalancesOf(bob.id).cash, before.cash + 100);
  EXPECT_EQ(backend->BalancesOf(bob.id).experience, before.experience + 20);
  // The gift is told at a launch, not by this request. Once the launch has told it, a poll does
  // not repeat it.
  EXPECT_FALSE(Call(ann, "getClubData").contains("received_cards"));
  const Reply gift = StartUp(ann).at("usuario").at("club").at("received_cards");
  EXPECT_EQ(gift.at("amount"), 2);
  EXPECT_EQ(gift.at("donators"), "Bob");
  EXPECT_FALSE(Call(ann, "getMessages").contains("received_cards"));

  const Fields info{{"id_club", Field(club)}};
  EXPECT_EQ(Call(ann, "getClubInfo", info).at("donations_week"), 2);
  // Empties the week's count and also outlasts the cooldown of 8 hours, so that Ann can ask again
  // below.
  now += 7 * kDay;
  EXPECT_EQ(Call(ann, "getClubInfo", info).at("donations_week"), 0);

  // Many newer messages have been deleted since the request was made. Its withdrawal is still the
  // latest deletion, so Bob is told of it.
  const Reply first = Chat(bob, "Request").at(0).at("id_message");
  // Runs 51 times. Each invitation replaces the one before, which leaves 50 deletions newer than
  // the request.
  for (int i = 0; i <= 50; ++i) Call(bob, "sendMatch");
  // A new request withdraws Ann's old one, so Bob sees one request and an order to delete the
  // first.
  Call(ann, "requestCard", Wish(kCommon));
  EXPECT_EQ(Chat(bob, "Request").size(), 1u);
  const Reply order = Chat(bob, "DeleteMessage").at(0);
  EXPECT_EQ(order.at("type_to_delete"), "Request");
  EXPECT_EQ(order.at("id_message"), first);
}

TEST_F(BackendClubs, ADonorCanGiveTheLastCopyAndNobodyGivesToOneWhoLeft) {
  // A single copy, which may be given away; the holding then stays, with 0 copies.
  backend->SetHolding(bob.id, kCommon, {1, 1});
  Call(ann, "requestCard", Wish(kCommon));
  const Reply request = Call(bob, "donateCard", Donation(kCommon, ann)).at("request");
  EXPECT_EQ(request.at("received"), 1);
  EXPECT_EQ(request.at("can_donate"), false);
  EXPECT_EQ(backend->HoldingOf(bob.id, kCommon)->copies, 0);
  Fails(kRefused, bob, "Club/donateCard", Donation(kCommon, ann));

  // Ann has copies to spare, so the refusal below comes from Bob's departure alone.
  backend->SetHolding(ann.id, kRare, {1, 5});
  Call(bob, "requestCard", Wish(kRare));
  Call(bob, "leaveClub", {{"id_club", Field(club)}});
  Fails(kRefused, ann, "Club/donateCard", Donation(kRare, bob));
}

TEST_F(BackendClubs, LeavingPassesTheCaptaincyAndKeepsTheCooldown) {
  const Fields own{{"id_club", Field(club)}};
  Call(eve, "joinClub", own);
  // Eve joined after Bob but has more stars, and the kicks below show that the captaincy went to
  // her.
  backend->SetBalances(eve.id, {.stars = 60});
  Call(ann, "requestCard", Wish(kCommon));
  Call(ann, "sendMatch");
  Call(ann, "leaveClub", own);
  // Ann's card request and her invitation go with her, one deletion for each.
  EXPECT_EQ(Chat(bob, "DeleteMessage").size(), 2u);
  // No time has passed since Ann's request, so leaving and coming back must not shorten the 8
  // hours.
  EXPECT_EQ(Call(ann, "joinClub", own).at("club").at("donation_timer"), 8 * kHour);

  Call(eve, "kickMember", Of(ann));
  EXPECT_EQ(Call(eve, "kickMember", Of(bob)).at("clubInfo").at("members").size(), 1u);
  Fails(kNotAMember, bob, "Club/getMessages");
  Call(eve, "sendReplay", {{"data", LogAgainst(rex)}});
  // The last member leaves, and the club ends with her: nobody can join it any more, and its
  // replays are deleted.
  Call(eve, "leaveClub", own);
  Fails(kRefused, bob, "Club/joinClub", own);
  EXPECT_EQ(Stored().find("club_replays|"), std::string::npos);
}

TEST_F(BackendClubs, AnInvitationIsReplacedWithdrawnOrExpires) {
  // The second invitation below takes the place of this one, so Bob sees just one, with the later
  // id.
  Call(ann, "sendMatch");
  const Reply id = Call(ann, "sendMatch").at("messages").at("id_message");
  // Rex is in another club, so his request succeeds but deletes nothing, and the reply names no
  // message. The same happens below when Ann's invitation is already gone.
  EXPECT_FALSE(Call(rex, "deleteMatch", Of(ann)).contains("messages"));
  EXPECT_EQ(Chat(bob, "MatchRequest").size(), 1u);
  EXPECT_EQ(Call(bob, "deleteMatch", Of(ann)).at("messages").at("id_message"), id);
  EXPECT_FALSE(Call(ann, "deleteMatch", Of(ann)).contains("messages"));

  Call(ann, "sendMatch");
  // After 302 s the invitation still shows; 60 s more, at 362 s, it has expired.
  now += 302;
  EXPECT_EQ(Chat(bob, "MatchRequest").size(), 1u);
  now += 60;
  EXPECT_TRUE(Chat(bob, "MatchRequest").empty());
}

TEST_F(BackendClubs, AReplayNamesBothClubsAndCountsItsViews) {
  const Reply row = Call(ann, "sendReplay", {{"data", LogAgainst(rex)}}).at("messages");
  EXPECT_EQ(row.at("local_club"), "Élan Vale");
  EXPECT_EQ(row.at("visitor_club"), "Rex Only");
  const Reply log = Call(bob, "viewReplay", {{"id", Field(row.at("id"))}}).at("replay_data");
  // LogAgainst gave each card only an id and a level, so the server must have added its defense.
  EXPECT_TRUE(log.at("rivalPlayers").at(0).contains("defense"));
  EXPECT_EQ(Chat(ann, "ReplayMessage").at(0).at("views"), 1);
}

// Polls are answered from what is kept of each club's chat. After each change, every member's
// poll must be what a backend that has kept nothing answers: a change in one club refreshes
// that club's chat and leaves the other's as it is.
TEST_F(BackendClubs, EveryPollShowsEachChangeToItsOwnClubsChat) {
  backend->SetHolding(bob.id, kRare, {1, 5});
  const Fields join{{"id_club", Field(closedClub)}};
  // Set by the step that sends the replay and read by the step that views it, through the captured
  // reference.
  int replay = 0;
  // The order matters, as later steps build on earlier ones: a donation needs the request, a view
  // the replay, an acceptance the request to join, and a kick the acceptance. The last step edits
  // the text "mine" that the second one sent.
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a text in one club",
       [&] {
         Call(ann, "sendTextMessage", {{"msg", "hello"}});
       }},
      {"a text in the other",
       [&] {
         Call(rex, "sendTextMessage", {{"msg", "mine"}});
       }},
      {"its author's new name",
       [&] {
         Succeeds(rex, "Users/setName", {{"name", "Rexford"}});
       }},
      {"a request", [&] { Call(ann, "requestCard", Wish(kRare)); }},
      {"a donation", [&] { Call(bob, "donateCard", Donation(kRare, ann)); }},
      {"a replay",
       [&] {
         replay = Call(rex, "sendReplay", {{"data", LogAgainst(ann)}}).at("messages").at("id");
       }},
      {"a view of it",
       [&] {
         Call(rex, "viewReplay", {{"id", Field(replay)}});
       }},
      {"a request to join", [&] { Call(eve, "joinClub", join); }},
      {"an invitation", [&] { Call(rex, "sendMatch"); }},
      {"its expiry", [&] { now += kHour; }},
      {"a departure",
       [&] {
         Call(bob, "leaveClub", {{"id_club", Field(club)}});
       }},
      {"an acceptance", [&] { Call(rex, "acceptMember", Of(eve)); }},
      {"a kick", [&] { Call(rex, "kickMember", Of(eve)); }},
      {"another connection's edit",
       [&] {
         // Writes behind the backend's back, so what it kept of the chat must be found out of date
         // without any request having passed through it. The connection closes at the end of the
         // statement.
         SQLite::Database(folder / "test.db", SQLite::OPEN_READWRITE)
             .exec("UPDATE club_messages SET text = 'edited' WHERE text = 'mine'");
       }},
  };
  // One member of each club. Both stay in theirs through all the steps.
  const std::vector<const TestUser*> members{&ann, &rex};
  const auto polls = [&] {
    std::vector<Reply> chats;
    for (const TestUser* member : members) {
      const Reply chat = Call(*member, "getMessages");
      chats.push_back({chat.at("messages"), chat.at("total_stars")});
    }
    return chats;
  };
  for (const auto& [change, make] : changes) {
    const std::vector<Reply> before = polls();
    make();
    // Asked before the Restart, while the backend can still answer from what it kept. The same
    // polls after the Restart are built from the database alone, and the two must agree.
    const std::vector<Reply> kept = polls();
    // Without this, a step that did nothing would pass the comparison below and prove nothing.
    EXPECT_NE(kept, before) << change << " changed no chat";
    Restart();
    EXPECT_EQ(kept, polls()) << "after " << change;
  }
}

// A poll starts without the write lock. One that must write (here the visit's time) after another
// connection has written since it began reading runs again, and answers from what is there now.
TEST_F(BackendClubs, APollThatMustWriteAfterAnotherConnectionWroteStillAnswers) {
  Call(ann, "sendTextMessage", {{"msg", "hello"}});
  // A second later the visit's time has changed, which gives the poll something to write.
  now += 1;
  SQLite::Database another(folder / "test.db", SQLite::OPEN_READWRITE);
  // Takes the write lock at once. Until the COMMIT the poll can begin to read but cannot write.
  another.exec("BEGIN IMMEDIATE");
  another.exec("UPDATE club_messages SET text = 'edited' WHERE text = 'hello'");
  // Commits while the poll below is under way. Declared after `another`, the thread is joined
  // before that connection is destroyed.
  std::jthread committer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    another.exec("COMMIT");
  });
  const Reply messages = Call(ann, "getMessages").at("messages");
  // The old text "hello" here would mean that the poll answered from what it read before the
  // commit.
  EXPECT_EQ(messages.back().at("message"), "edited");
}

// A club mate shares the log of a match, but the heading must not call its players anything.
TEST_F(BackendClubs, AReplayNamesThePlayersAsTheServerKnowsThem) {
  // An id that no registered user has.
  const TestUser stranger{.id = 999};
  struct Case {
    const char* what;
    TestUser rival;
    std::string userName, rivalName;
    std::string local, visitor;
  };
  // A rival with an id gets the name the server knows, though "REX" may stand for Rex, as only the
  // case differs. With id -1 the name must be one of the computer's: "NUTMEGGER" stays, while
  // "BOB" becomes empty. An unknown id gives an empty name too.
  for (const Case& test : {
           Case{"as the game writes it", rex, "Ann", "REX", "Ann", "REX"},
           {"made-up names", rex, "The Winner", "Loser", "Ann", "Rex"},
           {"the computer", {.id = -1}, "Ann", "NUTMEGGER", "Ann", "NUTMEGGER"},
           {"no computer", {.id = -1}, "Ann", "BOB", "Ann", ""},
           {"nobody", stranger, "Ann", "Rex", "Ann", ""},
       }) {
    SCOPED_TRACE(test.what);
    const Reply row =
        Call(ann, "sendReplay", {{"data", LogAgainst(test.rival, test.userName, test.rivalName)}})
            .at("messages");
    EXPECT_EQ(row.at("local_name"), test.local);
    EXPECT_EQ(row.at("visitor_name"), test.visitor);
    const Reply log = Call(bob, "viewReplay", {{"id", Field(row.at("id"))}}).at("replay_data");
    // The names inside the log are corrected as well, not just those in the chat's row.
    EXPECT_EQ(log.at("userName"), test.local);
    EXPECT_EQ(log.at("rivalName"), test.visitor);
  }

  // A rival who left before the end is named by no id; the relay knows whom it seated Ann with.
  backend->NoteMeeting(ann.id, bob.id);
  const Reply row =
      Call(ann, "sendReplay", {{"data", LogAgainst({.id = -1}, "Ann", "BOB")}}).at("messages");
  EXPECT_EQ(row.at("visitor_name"), "BOB");
}

TEST_F(BackendClubs, TheWeeksTopScorersArePaidOnce) {
  Play(ann, 0, 1);
  Play(bob, 0, 3);
  // Eve is in no club, so her 9 goals must not appear in Ann's ranking.
  Play(eve, 0, 9);
  // No initializeMatch came before this result. It is accepted, but its 9 goals do not count: Ann
  // stays second with 1, behind Bob's 3.
  Succeeds(ann, "Matches/storeMatchResult",
           {{"result", "0"}, {"userScore", "9"}, {"rivalScore", "9"}, {"rivalID", "-1"}});
  const Reply event = Call(ann, "getClubData").at("event");
  const Fields query{{"id_event", Field(event.at("id"))}};
  const Reply ranking = Call(ann, "getEventInfo", query);
  EXPECT_EQ(ranking.at("position"), 2);
  EXPECT_EQ(ranking.at("members").at(0).at("nombre"), "Bob");

  // Moves to the very end of the event. The same query then shows that the points have started
  // again from 0.
  now += event.at("timer").get<int>();
  EXPECT_EQ(Call(ann, "getEventInfo", query).at("points"), 0);
  now += 7 * kDay;
  // Two weeks have ended by now, and the prize of 50 was still added only once.
  EXPECT_EQ(backend->BalancesOf(bob.id).coins, content.startingCoins + 50);
  // Founding the club had set Ann's coins to 0, so the 30 are her whole prize for second place.
  EXPECT_EQ(backend->BalancesOf(ann.id).coins, 30);
  EXPECT_EQ(backend->BalancesOf(rex.id).coins, 0);
}

}  // namespace
}  // namespace kv::server
