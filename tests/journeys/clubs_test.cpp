/*
 * Tests the club screen, its chat and its pop-ups with one user, Robin, who taps through the real
 * game, while Mia, Theo and others act by direct calls to the same backend. What the mates do
 * reaches Robin's game through polls of the server, so a test waits for a text or runs for
 * kOnePoll before it looks. Friendly matches also need a relay, where the inviter opens a room
 * that must vanish together with the invitation. By holding, rewriting or cutting the network, the
 * tests put replies at awkward moments, such as after a scene change, an expulsion or a logout.
 */
#include <gtest/gtest.h>

#include "clubs/club_connection_manager.h"
#include "clubs/club_services.h"
#include "clubs/messages/clan_chat_manager.h"
#include "clubs/pop_ups/clan_box_pop_up.h"
#include "clubs/pop_ups/clan_event_pop_up.h"
#include "clubs/rows/chat_element_script.h"
#include "clubs/screen/chat_manager.h"
#include "core/cards/collection_manager.h"
#include "core/events/shop_event_manager.h"
#include "core/pictures/remote_image_repository.h"
#include "core/sections/section_manager.h"
#include "core/social/facebook_facade.h"
#include "core/user/user.h"
#include "match/online/photon_manager.h"
#include "match/replay/game_recorder.h"
#include "match/replay/replay_manager.h"
#include "platform/base/install_folder.h"
#include "platform/data/files.h"
#include "platform/data/preferences.h"
#include "platform/data/text.h"
#include "platform/realtime/realtime_client.h"
#include "platform/system/device.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "server/backend/content/content.h"
#include "support/club_steps.h"
#include "support/event_recorder.h"
#include "support/realtime/scripted_player.h"

namespace kv {
namespace {

// Seconds to run so that at least one poll of the chat falls within them.
constexpr float kOnePoll = 5.2f;

bool IsInRoom() {
  return PhotonManager::client->State() == RealtimeState::InRoom;
}

// Each test gets a fresh game, backend and set of users. Nobody is in a club yet; JoinMiasClub or
// FoundClosedClub sets one up.
class Clubs : public testing::Test {
protected:
  using Mate = GameDriver::OtherUser;

  // Acts as a mate directly on the server, past any screen. A refusal is reported with the whole
  // reply, but the test goes on; the result is the reply's Club part.
  Json Call(const Mate& mate, const char* action, server::Fields fields = {}) {
    const Json reply = game.CallAs(mate.ticket, "Club", action, std::move(fields));
    EXPECT_EQ(reply["status"].Text(), "0") << action << ": " << reply.Dump();
    return reply["Club"];
  }

  // Gives the captain the 1000 cash that founding costs, and 60 stars more than the club demands
  // of its members: a demand of 300 gives the captain 360. Returns the id as text, ready to be
  // sent as id_club.
  std::string Found(const Mate& captain, const std::string& name, bool open = true, int stars = 0) {
    backend.SetBalances(captain.id, {.cash = 1000, .stars = stars + 60});
    return Call(
               captain, "createClub",
               {{"name", name},
                {"desc", "Friendly bunch, fierce on the pitch. Donate what you can and say hello!"},
                {"is_open", open ? "1" : "0"},
                {"stars", std::to_string(stars)}})["club"]["id"]
        .Text();
  }

  // A club must have been founded before, as this takes the first Join that the search offers. An
  // open club lets Robin in at once, a closed one only notes the request.
  void AskToJoin() {
    game.ArriveHome();
    OpenClub(game);
    game.Tap("SearchTab");
    game.Tap("Join");
  }

  // Returns once the notice of Robin's joining is in the chat. That notice is the first row, which
  // later counts of rows include.
  void JoinMiasClub() {
    club = Found(mia, "Vale Rovers");
    AskToJoin();
    game.WaitForText("ROBIN HAS JOINED THE CLUB");
  }

  // Makes Robin the captain of a club that mates must ask to join, so their joinClub calls turn
  // into rows with Admit and Reject.
  void FoundClosedClub() {
    backend.SetBalances(user, {.cash = 1200, .stars = 60});
    game.ArriveHome();
    OpenClub(game);
    game.Tap("ClubName");
    game.Type("Lantern Lions");
    game.Tap("Type/Room/Next");
    game.Tap("CreateClub");
    game.Widget("ChatView");
    // Can be read only now: the game knows the id from the server's reply, after which the chat
    // view appears.
    club = std::to_string(ClubConnectionManager::clanData->id);
  }

  void GoHome() {
    game.PressKey(Key::Back);
    game.Widget("ClubButton");
  }

  // Waits for the relay first, because an invitation sent too early is turned down, and then for
  // the room, so that callers start from an invitation that could be accepted.
  void Invite() {
    game.RunUntil("the relay is ready", PhotonManager::IsStatusOK);
    game.Tap("Invite");
    game.RunUntil("the room is open", IsInRoom);
  }

  // Looks for leftovers in three places: the room on the relay, the buttons on the screen and the
  // message on the server.
  void ExpectNoInvitation() {
    game.Run(0.5f);
    EXPECT_FALSE(IsInRoom());
    EXPECT_FALSE(FindObject("CancelMatch"));
    EXPECT_FALSE(FindObject("CancelInvite"));
    // Asked as Mia, since Robin may have been expelled or logged out by now. She must still be in
    // the club.
    const Json chat = Call(mia, "getMessages")["messages"];
    for (const Json& message : chat) {
      EXPECT_FALSE(message["type"].Text() == "MatchRequest" && message["userID"].Int() == user);
    }
  }

  std::string TextOf(std::string_view path) { return game.Widget(path).Get<Label>()->text; }
  // The number of copies that the game holds for the user, which may lag behind the server's until
  // a reply has been handled.
  static int Copies(int card) {
    return CollectionManager::instance->GetPlayerById(card)->repeatedCount;
  }
  // Fits cards of type 1; a request for another type has to spell out its own fields.
  static server::Fields Card(int id) {
    return {{"id_card", std::to_string(id)}, {"card_type", "1"}};
  }
  server::Fields Id(int id) { return {{"id_user", std::to_string(id)}}; }

  // Refills Mia's holding to 5 copies each time, so that repeated donations do not run out. Call
  // it after Robin has asked for that card.
  void MiaDonates(int card) {
    backend.SetHolding(mia.id, card, {1, 5});
    server::Fields fields = Card(card);
    fields.emplace_back("id_member", std::to_string(user));
    Call(mia, "donateCard", fields);
  }

  // Has to stay the first member: the ones below are initialised in this order, and backend, user,
  // mia and theo are all made from it.
  GameDriver game;
  server::Backend& backend = game.GetBackend();
  int user = game.CreateUser();
  Mate mia = game.CreateOtherUser("Mia");
  Mate theo = game.CreateOtherUser("Theo");
  std::string club;
};

TEST_F(Clubs, FoundingNeedsCashAndAName) {
  // One short of the price of 1000.
  backend.SetBalances(user, {.cash = 999, .stars = 60});
  game.ArriveHome();
  OpenClub(game);
  game.Tap("CreateClub");
  game.Run(0.4f);
  game.Screenshot("club_no_cash");
  game.Tap("ClubCashShortage/Frame/Body/GetMore");
  EXPECT_TRUE(SectionManager::currentSection.As<ShopSection>());

  backend.SetBalances(user, {.cash = 1000, .stars = 60});
  game.ArriveHome();
  OpenClub(game);
  game.Tap("ClubName");
  // Two characters but three bytes in UTF-8, so a check that counted bytes would let this name
  // pass.
  game.Type("Él");
  game.Tap("CreateClub");
  game.AcceptOverlay("at least contain 3 characters");
  EXPECT_EQ(game.Network().Count("Club/createClub"), 0);

  game.Tap("ClubName");
  // Typing goes on after what is already in the field: "Él" becomes "Élan Athletic".
  game.Type("an Athletic");
  // Three steps of the selector bring the demand to the 100 stars checked below.
  for (int i = 0; i < 3; ++i) game.Tap("Stars/Room/Next");
  game.Screenshot("club_create");
  game.Tap("CreateClub");
  game.Widget("ChatView");
  EXPECT_EQ(game.Network().Last("Club/createClub").form.Find("stars"), "100");
  EXPECT_EQ(TextOf("ClubHeader/Name"), "Élan Athletic");
  EXPECT_EQ(User::cash, 0);

  game.Tap("ClubInfo");
  game.Tap("Leave");
  game.AcceptOverlay("leave the club");
  game.Tap("SearchTab");
  // Robin was the only member, so the club must be gone from the search as well.
  game.WaitForText("No clubs found");
}

TEST_F(Clubs, TheSearchOffersOnlyClubsThatTheUserMayJoin) {
  int stars = 0;
  for (const char* name : {"Moonbay United", "Ember Town Ultras", "Frostholm FC", "Port Marlin"}) {
    // The exchange hands over the present value and flips it for the next round, so the four clubs
    // demand 0, 300, 0 and 300 stars in turn.
    Found(game.CreateOtherUser(name), name, true, std::exchange(stars, stars ? 0 : 300));
  }
  // The club is founded first, as part of the argument, and Theo makes it two members, which gives
  // the 2/50 awaited below.
  Call(theo, "joinClub", {{"id_club", Found(mia, "Vale Rovers")}});
  game.ArriveHome();
  OpenClub(game);
  game.Tap("SearchTab");
  game.WaitForText("2/50");
  game.Run(0.4f);
  game.Screenshot("club_search");

  game.Tap("SearchText");
  game.Type("ember");
  game.Tap("SearchBar/Search");
  game.Run(0.3f);
  EXPECT_TRUE(game.Shows("Ember Town Ultras"));
  EXPECT_FALSE(game.Shows("Vale Rovers"));
  // A search by name does find this club, but it demands 300 stars that Robin lacks, so it comes
  // without a Join button.
  EXPECT_FALSE(FindObject("Join"));
}

TEST_F(Clubs, ARequestToJoinSurvivesARestart) {
  Found(mia, "Vale Rovers", false);
  AskToJoin();
  game.AcceptOverlay("by invitation only");
  // Starts the game anew with the request still open. None of the requests may have been refused
  // on the way.
  game.ArriveHome();
  for (const SentRequest& request : game.Network().Requests()) {
    EXPECT_EQ(request.reply["status"].Int(), 0) << request.action;
  }
  // Mia accepts while the game is running, so it has to find out by asking the server.
  Call(mia, "acceptMember", Id(user));
  game.AcceptOverlay("You have joined a club");
  game.WaitForText("ROBIN HAS JOINED THE CLUB");
  // Once the answer is known there is nothing left to ask for, and these polls must stop.
  const int polls = game.Network().Count("Club/getClubData");
  game.Run(kOnePoll);
  EXPECT_EQ(game.Network().Count("Club/getClubData"), polls);
}

TEST_F(Clubs, EachAnswerRemovesItsOwnRequestAndARefusedOneNone) {
  FoundClosedClub();
  for (const Mate& mate : {mia, theo}) Call(mate, "joinClub", {{"id_club", club}});
  game.WaitForText("THEO");
  // Without polls, rows can disappear through the answers alone, which is what is being checked.
  game.Network().Hold("Club/getMessages");
  // First a refusal, then a reply with no status at all: neither may remove a row, so both
  // requests are still there afterwards.
  game.Network().AnswerNext("Club/acceptMember", R"({"status": 1})");
  game.Tap("Admit");
  game.Run(0.3f);
  game.Network().AnswerNext("Club/rejectMember", R"({"Club": {}})");
  game.Tap("Reject");
  game.AcceptOverlay("Service unavailable");
  ASSERT_EQ(ChatManager::instance->elementList.size(), 2u);

  // Mia's row is answered first but its reply is held, so Theo's reply overtakes it. Each must
  // remove the row it belongs to, not the first one or the one at an old index.
  game.Network().Hold("Club/acceptMember");
  game.Tap("Admit");
  game.Tap(*game.Widget("Rows/Content").Child(1).FindChild("Bubble/Body/Reject"));
  game.Run(0.3f);
  EXPECT_TRUE(game.Shows("MIA"));
  EXPECT_FALSE(game.Shows("THEO"));
  game.Network().Release("Club/acceptMember");
  game.Run(0.3f);
  EXPECT_TRUE(ClanChatManager::messageList.empty());
}

TEST_F(Clubs, TheChatShowsEveryKindOfRow) {
  // Three copies, of which one is donated below, leaving 2.
  backend.SetHolding(user, 7, {1, 3});
  FoundClosedClub();
  const Mate zoe = game.CreateOtherUser("Zoë");
  // Admitted one after the other, so that there is a single Admit button to tap each time.
  for (const Mate& mate : {mia, theo}) {
    Call(mate, "joinClub", {{"id_club", club}});
    game.Tap("Admit");
    game.Run(0.2f);
  }
  game.WaitForText("THEO HAS JOINED");
  Call(mia, "sendTextMessage",
       {{"msg",
         "Anyone up for a friendly? The loser donates a rare card, "
         "and the winner picks next week's warm-up song."}});
  game.WaitForText("warm-up song");
  Say(game, "¡Vamos! Give me two minutes.");
  Call(theo, "requestCard", Card(7));
  game.Tap("Donate");
  game.WaitForText("1 / 2");
  EXPECT_EQ(Copies(7), 2);
  game.Run(3);
  game.Screenshot("club_chat");

  Call(theo, "sendReplay", {{"data", SampleMatchLog("Theo", 7)}});
  // Theo's card request is still open at 1 / 2 when he leaves; his row must lose its Donate
  // button.
  Call(theo, "leaveClub", {{"id_club", club}});
  Call(mia, "sendReplay", {{"data", SampleMatchLog("Mia", 2)}});
  // The club is closed, so Zoë stays as an open request and her row can be seen.
  Call(zoe, "joinClub", {{"id_club", club}});
  Call(mia, "sendMatch");
  game.WaitForText("ZOË");
  game.Run(0.4f);
  EXPECT_FALSE(FindObject("Donate"));
  game.Screenshot("club_chat_actions");

  Call(mia, "requestCard", {{"id_card", "102"}, {"card_type", "2"}});
  game.WaitForText("0 / 10");
  // A tall window, so that the picture shows more rows at once.
  game.ResizeWindow({1280, 1440});
  game.Run(0.4f);
  game.Screenshot("club_chat_all_rows");
  // Tags in a message must be shown as typed, not interpreted.
  Call(mia, "sendTextMessage", {{"msg", "<b>No markup</b>"}});
  game.WaitForText("<b>No markup</b>");
  // 200 wide letters without a space give the row no word boundary at which to wrap.
  Call(mia, "sendTextMessage", {{"msg", std::string(200, 'W')}});
  game.WaitForText("WWW");
  game.ResizeWindow({1024, 768});
  game.Run(0.4f);
  game.Screenshot("club_chat_4x3");
  game.ResizeWindow({2400, 1080});
  game.Run(0.2f);
  game.Screenshot("club_chat_wide");
}

// Each side sees the stars of the club as it is now, also after someone else has joined it.
TEST_F(Clubs, TheClubsStarsFollowWhoeverJoinsIt) {
  JoinMiasClub();
  const Label& stars = *ChatManager::instance->clubStars;
  // Read after Robin has joined and before Theo does, so that the difference is Theo's share
  // alone.
  const int before = ParseInt(stars.text);
  // Theo needs his stars before he joins, or the club's total would not grow by 45.
  backend.SetBalances(theo.id, {.stars = 45});
  Call(theo, "joinClub", {{"id_club", club}});
  game.WaitForText("THEO HAS JOINED THE CLUB");
  game.Run(kOnePoll);
  EXPECT_EQ(stars.text, std::to_string(before + 45));
}

TEST_F(Clubs, APollNeitherMovesTheReaderNorRepeatsRowsNorOverlaps) {
  JoinMiasClub();
  for (int i = 0; i < 20; ++i) Call(mia, "sendTextMessage", {{"msg", std::to_string(i)}});
  game.Run(kOnePoll);
  ScrollView& scroll = *ChatManager::instance->scroll;
  // Position 0 is the newest end of the chat and 1 the oldest.
  EXPECT_EQ(scroll.NormalizedPosition(), 0);
  for (int i = 0; i < 4; ++i) game.Drag({1000, 520}, {1000, 120});
  game.Run(0.5f);
  // The reader must really be at the oldest end, or the checks for an unmoved position would mean
  // little; hence ASSERT.
  ASSERT_EQ(scroll.NormalizedPosition(), 1);

  Call(mia, "sendTextMessage", {{"msg", "latest"}});
  game.Network().SetDown(true);
  // Several polls fail in this time. Afterwards the polling must have recovered by itself and
  // bring the missed message.
  game.Run(3 * kOnePoll);
  game.Network().SetDown(false);
  game.AcceptOverlay("Service unavailable");
  game.Run(kOnePoll);
  EXPECT_NEAR(scroll.NormalizedPosition(), 1, 0.001);
  // The notice of joining, 20 numbers and "latest" make 22; a poll that repeated rows would give
  // more.
  EXPECT_EQ(ChatManager::instance->elementList.size(), 22u);
  game.Tap("ToNewest");
  game.WaitForText("latest", 1);

  // The pointer stays down while a new row arrives. The list must neither jump under it nor lose
  // the drag, which goes on below.
  game.Press({1000, 500});
  game.MoveTo({1000, 400}, 6);
  const float held = scroll.NormalizedPosition();
  Call(mia, "sendTextMessage", {{"msg", "during a drag"}});
  game.Run(kOnePoll);
  EXPECT_NEAR(scroll.NormalizedPosition(), held, 0.001);
  game.MoveTo({1000, 300}, 6);
  EXPECT_GT(scroll.NormalizedPosition(), held + 0.05f);
  game.Release();

  game.Network().Hold("Club/getMessages");
  const int polls = game.Network().Count("Club/getMessages");
  game.Run(2 * kOnePoll);
  // Two intervals pass, but the first poll is still unanswered, so no second one may be sent.
  EXPECT_EQ(game.Network().Count("Club/getMessages"), polls + 1);
}

TEST_F(Clubs, TheBadgeCountsOnlyWhatOthersWroteWhileTheChatWasClosed) {
  JoinMiasClub();
  Call(mia, "sendTextMessage", {{"msg", "Welcome"}});
  game.WaitForText("Welcome");
  game.Run(1);
  // Robin's own message is confirmed only after leaving the chat, and must still not count as
  // unread.
  game.Network().Hold("Club/sendTextMessage");
  Say(game, "Hello");
  GoHome();
  EXPECT_FALSE(FindObject("Unread"));
  game.Network().Release("Club/sendTextMessage");
  game.Run(0.2f);
  EXPECT_FALSE(FindObject("Unread"));
  game.Run(1);
  for (const char* text : {"one", "two"}) Call(mia, "sendTextMessage", {{"msg", text}});
  EXPECT_EQ(TextOf("Unread/Text"), "2");
  OpenClub(game);
  GoHome();
  // One more poll makes sure that the messages already read are not counted again.
  game.Run(kOnePoll);
  EXPECT_FALSE(FindObject("Unread"));

  backend.OverrideConfig("config_club_active", 0);
  // The switch is looked at after a fresh start, and the button must also stay away on the way
  // back from the shop.
  game.ArriveHome();
  game.Tap("ShopButton");
  game.PressKey(Key::Back);
  game.Widget("ShopButton");
  EXPECT_FALSE(FindObject("ClubButton"));
}

TEST_F(Clubs, ARequestStartsTheCooldownAndItsCardsAreAnnouncedOnce) {
  // Copies are the remainder by 7, which gives five different amounts: 2, 3, 4, 6 and 0.
  for (const int card : {9, 10, 11, 13, 105}) backend.SetHolding(user, card, {2, card % 7});
  JoinMiasClub();
  game.Tap("AskCards");
  game.Frames(2);
  ChatManager::instance->openAskCardsPopup();  // While the first fill still runs.
  game.Run(2.5f);
  Object& tiles = game.Widget("Tiles");
  // Two overlapping fills would leave more tiles than these 16.
  EXPECT_EQ(tiles.ChildCount(), 16);
  game.Tap(tiles.Child(5));
  game.Run(0.3f);
  game.Screenshot("club_picker");
  game.Tap(*tiles.Child(5).FindChild("Buttons/Info"));
  game.Tap(*ChatManager::instance->closeButtonChat);
  // After a look at the card's details, it must still be possible to ask for it.
  game.Tap("Want");
  game.Widget("Cooldown");
  EXPECT_FALSE(game.CanTap(game.Widget("AskCards")));

  // Two donations before the game hears of either: they have to be announced together as x2.
  MiaDonates(1);
  MiaDonates(1);
  game.WaitForText("x2 cards from:");
  game.Run(0.6f);
  game.Screenshot("club_gift");
  game.Tap("Thanks");
  EXPECT_EQ(Copies(1), 2);
  EXPECT_EQ(TextOf("Have/Copies"), "2");
  Preferences::SetString(GameRecorder::kLogPreference, SampleMatchLog(User::name, 4));
  // The log was written straight to the preferences, so the button has to be told to look again.
  ChatManager::instance->SetShareReplayButtonStatus();
  game.Tap("ShareReplay");
  game.WaitForText("0 views");
  game.Run(0.4f);
  game.Screenshot("club_chat_own_rows");

  // Donated just before a restart, so the new start has to announce it. Loading the home scene
  // once more must not, although the same message is still in the chat.
  MiaDonates(1);
  game.ArriveHome();
  game.Tap("Thanks");
  EXPECT_EQ(Copies(1), 3);
  Scenes::Load("Home");
  game.Run(0.5f);
  EXPECT_FALSE(FindObject("Thanks"));
  OpenClub(game);
  game.Widget("Cooldown");
  // The cooldown outlasts a restart, but not 8 hours.
  game.GetClock().Advance(8 * 3600);
  game.Tap("AskCards");
}

TEST_F(Clubs, CardsThatArriveAfterTheHomeSceneHasGoneAreKept) {
  JoinMiasClub();
  Find<ClubServices>()->RequestCard(1, CardType::Player);
  game.Widget("Cooldown");
  MiaDonates(1);
  game.Network().Hold("Club/getMessages");
  // Lets a poll go out and get stuck, so that its reply, with the donated card, arrives after the
  // scene has been replaced.
  game.Run(kOnePoll);
  game.Show([](Object&) {});
  game.Network().Release("Club/getMessages");
  const int polls = game.Network().Count("Club/getMessages");
  game.Run(kOnePoll);
  // The card is kept without a screen to announce it, and with the screen gone the polling stops
  // too.
  EXPECT_EQ(Copies(1), 1);
  EXPECT_EQ(game.Network().Count("Club/getMessages"), polls);
}

TEST_F(Clubs, ThePopUpsRankTheMembersAndTheExpelledAreSentHome) {
  backend.OverrideConfig("config_club_box", 1);
  JoinMiasClub();
  int goals = 9;
  for (const char* name : {"Zoë", "Kwame", "Ingrid", "Paolo", "Yuki", "Sam"}) {
    const Mate mate = game.CreateOtherUser(name);
    // The remainder by 7 mixes the order: 9 goals give 81 % 7 * 30 = 120 stars, 8 give 30 and 7
    // give none. A ranking by stars thus differs from one by goals.
    backend.SetBalances(mate.id, {.stars = goals * goals % 7 * 30, .experience = goals * 20});
    Call(mate, "joinClub", {{"id_club", club}});
    game.CallAs(mate.ticket, "Matches", "storeMatchResult",
                {{"result", "0"},
                 {"userScore", std::to_string(goals--)},
                 {"rivalScore", "0"},
                 {"rivalID", "-1"}});
  }
  for (const std::string name : {"Event", "Box"}) {
    game.Tap("Club" + name);
    game.Run(0.5f);
    game.Screenshot(name == "Box" ? "club_box" : "club_event");
    EXPECT_TRUE(game.Shows(name == "Box" ? "Total Goals: 132" : "Kwame"));
    // Robin has scored nothing yet, so there is no prize to speak of.
    if (name == "Event") {
      EXPECT_TRUE(FindObject("ClubEventPopUp/Frame/Body/Facts/Score"));
      EXPECT_FALSE(FindObject("ClubEventPopUp/Frame/Body/Facts/Reward"));
    }
    game.Tap("Club" + name + "PopUp/Frame/Close");
  }

  game.Tap("ClubInfo");
  game.Tap("ClubInfoPopUpRow(Clone)");
  // Robin is not the captain here and may expel nobody.
  EXPECT_FALSE(FindObject("Kick"));
  game.Screenshot("club_info");
  Call(mia, "kickMember", Id(user));
  game.AcceptOverlay("You have been kicked");
  // With the membership gone, the club button must lead to the search again.
  OpenClub(game);
  game.Tap("SearchTab");
  game.Widget("Join");
}

TEST_F(Clubs, AnInvitationIsCancelledOrExpiresAndNeverComesBack) {
  // Set before the game starts. With a wait of 8 s, the 10 s run below is sure to outlast it.
  backend.OverrideConfig("config_max_friendly_match_wait_time", 8);
  JoinMiasClub();
  Invite();
  game.Run(0.4f);
  game.Screenshot("club_inviting");
  game.Tap("CancelMatch");
  ExpectNoInvitation();

  Invite();
  game.Run(10);
  ExpectNoInvitation();
  // The wait is over at home too: no panel, and no second withdrawal from it.
  const int withdrawals = game.Network().Count("Club/deleteMatch");
  GoHome();
  game.Run(2);
  EXPECT_FALSE(FindObject("FriendlyWait"));
  EXPECT_EQ(game.Network().Count("Club/deleteMatch"), withdrawals);

  OpenClub(game);
  Invite();
  GoHome();
  // Half of the 8 s are left, now counted down by the panel on the home screen.
  game.WaitForText("00:04");
  game.Screenshot("friendly_wait");
  game.RunUntil("the wait ends", [] { return !FindObject("FriendlyWait"); });
  OpenClub(game);
  ExpectNoInvitation();
}

TEST_F(Clubs, AnInvitationEndsWhenTheInviterTurnsToSomethingElse) {
  JoinMiasClub();
  // Made by a bare call, so there is no room behind it: Robin's attempt to accept fails, yet
  // Robin's own invitation must end all the same.
  Call(mia, "sendMatch");
  Invite();
  game.Tap("PlayMatch");
  game.AcceptOverlay("already been accepted");
  ExpectNoInvitation();

  Call(mia, "sendReplay", {{"data", SampleMatchLog("Mia", 9)}});
  Invite();
  game.Tap("Watch");
  game.WaitForScene(ReplayManager::kSceneName);
  ExpectNoInvitation();

  // Watching the replay has left the home scene, so the way to the club starts afresh.
  game.ArriveHome();
  OpenClub(game);
  Invite();
  GoHome();
  game.Tap("PlayButton");
  game.WaitForScene("Game");
  ExpectNoInvitation();

  // Its reply finds the home screen gone, and no room can be made for it.
  game.ArriveHome();
  OpenClub(game);
  // Not done through Invite, which would wait for a room that cannot open while the reply is held.
  game.RunUntil("the relay is ready", PhotonManager::IsStatusOK);
  game.Network().Hold("Club/sendMatch");
  game.Tap("Invite");
  GoHome();
  game.Tap("PlayButton");
  game.WaitForScene("Game");
  game.Network().Release("Club/sendMatch");
  ExpectNoInvitation();

  game.ArriveHome();
  OpenClub(game);
  Invite();
  // Expelled in the middle of waiting; this has to close the room and the panel as well.
  Call(mia, "kickMember", Id(user));
  game.AcceptOverlay("You have been kicked");
  ExpectNoInvitation();
  EXPECT_FALSE(FindObject("FriendlyWait"));
}

// Nobody could accept it, and the inviter has been told that the relay is not ready.
TEST_F(Clubs, AnInvitationThatGetsNoRoomIsWithdrawnAtOnce) {
  JoinMiasClub();
  game.RunUntil("the relay is ready", PhotonManager::IsStatusOK);
  // Unreachable first, then cut: in the other order the game might connect again at once.
  game.Relay().SetReachable(false);
  game.Relay().Cut(game.Link());
  // Gives the game a frame in which to notice that the link is gone.
  game.Frames();
  game.Tap("Invite");
  game.AcceptOverlay("isn't ready yet");
  ExpectNoInvitation();
  GoHome();
  game.Run(1);
  EXPECT_FALSE(FindObject("FriendlyWait"));
}

TEST_F(Clubs, AnInvitationWhoseRoomIsLostEndsTheWait) {
  JoinMiasClub();
  Invite();
  // Unlike above, the room already exists, and losing it has to end an invitation that others can
  // see.
  game.Relay().SetReachable(false);
  game.Relay().Cut(game.Link());
  game.Run(0.5f);
  ExpectNoInvitation();
  GoHome();
  game.Run(1);
  EXPECT_FALSE(FindObject("FriendlyWait"));
}

TEST_F(Clubs, AnInvitationWhoseRoomCannotBeMadeIsWithdrawn) {
  JoinMiasClub();
  // A stranger on the relay takes the name that Robin's room will need. The relay is ready and the
  // invitation is sent, but making the room fails.
  ScriptedPlayer squatter(game.Relay().NewLink(),
                          {mia.id, "Kickvale1_RELEASE_" + Device::appVersion});
  // Builds a condition for RunUntil. The report is captured by value, because the parameter is
  // gone by the time the condition is called.
  const auto hears = [&](const std::string& report) {
    return [&squatter, report] { return std::ranges::count(squatter.Hear(), report) > 0; };
  };
  game.RunUntil("the squatter is in the lobby", hears("lobby joined"));
  squatter.client.CreateRoom("PrivateRoomerino_" + std::to_string(user), {});
  game.RunUntil("the squatter holds the room", hears("room created"));
  game.RunUntil("the relay is ready", PhotonManager::IsStatusOK);
  game.Tap("Invite");
  game.Run(0.5f);
  ExpectNoInvitation();
  GoHome();
  game.Run(1);
  EXPECT_FALSE(FindObject("FriendlyWait"));
}

TEST_F(Clubs, AnInvitationWithdrawnBeforeItHadARowGetsNone) {
  JoinMiasClub();
  GoHome();
  Call(mia, "sendMatch");
  // Proves that the invitation has reached the game before Mia withdraws it; otherwise there would
  // be nothing to clear away.
  game.Widget("Unread");
  Call(mia, "deleteMatch", Id(mia.id));
  game.Run(kOnePoll);
  // Opening the chat now shows just what the game had stored, as no fresh reply can correct it.
  game.Network().Hold("Club/getMessages");
  OpenClub(game);
  EXPECT_FALSE(FindObject("PlayMatch"));
}

TEST_F(Clubs, AnInvitationWhoseRoomIsGoneIsWithdrawnByWhoeverTriesIt) {
  JoinMiasClub();
  Call(mia, "sendMatch");
  game.Tap("PlayMatch");
  game.RunUntil(
      "its row is gone", [] { return !FindObject("PlayMatch"); }, 2);
  game.Run(0.5f);
  game.Screenshot("club_invitation_gone");
  // The withdrawal must name Mia, who sent the invitation, not Robin, who tried it.
  EXPECT_EQ(game.Network().Last("Club/deleteMatch").form.Find("id_user"), std::to_string(mia.id));
}

TEST_F(Clubs, ARequestRowCopesWithATopLevelOrUnknownCard) {
  // At the card's top level there is no number of copies left to reach, so the row says MAX
  // instead, with 4 copies in hand.
  backend.SetHolding(user, 1,
                     {server::LoadContent(InstallFolder() / "content").cards.At(1).TopLevel(), 4});
  JoinMiasClub();
  Call(mia, "requestCard", Card(1));
  EXPECT_EQ(ToUpper(TextOf("Have/Needed")), "MAX");

  // Card 999 does not exist. Its row is left out and the text after it still appears: the notice
  // of joining, Mia's request and this text make 3.
  game.Network().AnswerNext("Club/getMessages", R"({"status": 0, "Club": {"messages": [
      {"type": "Request", "id_message": 90, "userID": 9, "time": 1, "idCard": 999, "received": 0,
       "max_amount": 2, "can_donate": true},
      {"type": "Text", "id_message": 91, "userID": 9, "time": 1, "message": "still here"}]}})");
  game.WaitForText("still here");
  EXPECT_EQ(ChatManager::instance->elementList.size(), 3u);
}

TEST_F(Clubs, TheServersPicturesReplaceTheDefaultOnes) {
  const std::string address = "https://pictures.test/ball.png";
  game.Network().Serve(address, ReadFile(AssetFolder() / "art/Icons/Ball.png").value());
  // Changes just the Club part of the next reply to an action. The change is captured by value,
  // since the reply comes after this function has returned.
  const auto addTo = [&](const std::string& action, std::function<Json(const Json&)> change) {
    game.Network().RewriteNext(action, [change](const Json& reply) {
      return reply.With({"Club", change(reply["Club"])});
    });
  };
  addTo("Club/searchClub", [&](const Json& clubs) {
    return Json::Array({clubs[0].With({"image_url", address})});
  });
  addTo("Club/joinClub", [&](const Json& reply) {
    // With yields a changed copy, so the new address has to be put back level by level: event,
    // club, reply.
    const Json event = reply["club"]["event"].With({"img_button", address});
    return reply.With({"club", reply["club"].With({"event", event})});
  });
  addTo("Club/getEventInfo", [&](const Json& event) {
    return event.With({"event_image", address});
  });

  Found(mia, "Vale Rovers");
  game.ArriveHome();
  OpenClub(game);
  game.Tap("SearchTab");
  const Sprite picture = game.Widget("Crest/Picture").Get<Image>()->sprite;
  // The same picture must come out of the shared store, and the club's event button and pop-up
  // below must show it too.
  EXPECT_EQ(picture, RemoteImageRepository::sprites.at(address));
  game.Tap("Join");
  game.Tap("ClubEvent");
  game.WaitForText("Your position");
  const ChatManager& screen = *ChatManager::instance;
  EXPECT_EQ(screen.eventButtonImage->sprite, picture);
  EXPECT_EQ(screen.clanEventPopUp->eventImage->sprite, picture);

  // The viewer's own picture must not stand in for a sender's.
  FacebookFacade::userPicture = RequirePicture("Icons/Star");
  // Stored ahead, so that the sender with the id 77 has a picture at hand without any download.
  RemoteImageRepository::sprites["77"] = picture;
  ClubConnectionManager::OnGetMessages(Json::Parse(R"([
      {"type": "Text", "id_message": 90, "userID": 9, "time": 1, "facebookID": "77"},
      {"type": "JoinRequest", "id_message": 91, "userID": 8, "time": 1, "facebookID": "0"},
      {"type": "MatchRequest", "id_message": 92, "userID": 7, "time": 1}])"));
  const auto senderOf = [&](int row) {
    return screen.elementList.at(row).As<ChatSenderScript>()->profileImage->sprite;
  };
  // Row 0 is the notice of joining, so the three messages are rows 1 to 3. An id of 0 and a
  // missing id both lead to the default picture, not to Robin's star.
  EXPECT_EQ(senderOf(1), picture);
  for (const int row : {2, 3}) EXPECT_EQ(senderOf(row), RequirePicture("Kit/DefaultAvatar"));
}

TEST_F(Clubs, LateRepliesFindNeitherTheClubNorTheHomeScene) {
  JoinMiasClub();
  game.Network().Hold("Club/requestCard");
  Find<ClubServices>()->RequestCard(1, CardType::Player);
  // Lets the request go out while Robin is still a member; the expulsion comes before its reply.
  game.Run(0.1f);
  Call(mia, "kickMember", Id(user));
  game.Network().Hold("Club/getMessages");
  game.Run(kOnePoll);
  game.Show([](Object&) {});

  // The reply that tells of the expulsion is let through first, so the one to the card request
  // finds no club any more.
  game.Network().Release("Club/getMessages");
  game.Run(0.1f);
  game.Network().Release("Club/requestCard");
  game.AcceptOverlay("You have been kicked");
  // Must do no harm with neither a club nor a home scene there.
  ClubConnectionManager::LoadChatSection();
  EXPECT_FALSE(ClubConnectionManager::clanData);
}

TEST_F(Clubs, TheBoxShowsEachOfItsStates) {
  JoinMiasClub();
  struct State {
    int status;
    bool showsBar, showsOpen;
    const char *text, *nextCoins;
  };
  // The coins differ by state: in state 1 the next 20 are shown, in the other two the current 10.
  for (const State& state :
       {State{1, true, false, "Next reward", "20"}, State{2, false, true, "Your reward", "10"},
        State{3, true, false, "WAITING FOR THE NEXT SEASON", "10"}}) {
    ChatManager::instance->CreateClubBoxPopUp(
        Json::Object({{"status", state.status}, {"current_coins", 10}, {"next_coins", 20}}));
    game.WaitForText(state.text);
    const ClanBoxPopUp& box = *ChatManager::instance->clanBoxPopUp;
    EXPECT_EQ(box.barHolder->IsActive(), state.showsBar);
    EXPECT_EQ(box.openButton->IsActive(), state.showsOpen);
    EXPECT_EQ(box.nextCoins->text, state.nextCoins);
    // The replies above carry no goals, and the bar is then expected at its full width.
    EXPECT_EQ(box.goalBar->localScale.x, 1);
  }
}

TEST_F(Clubs, LoggingOutLeavesNothingOfTheClub) {
  JoinMiasClub();
  Invite();
  // Leaves a trace both in memory and in the preferences; logging out has to clear the two of
  // them.
  ClubConnectionManager::SetJoinPending(true);
  Find<ClubServices>()->RequestCard(1, CardType::Player);
  game.Widget("Cooldown");
  MiaDonates(1);
  const int copies = Copies(1);
  const EventRecorder gifts(ShopEventManager::CardReceivedDonation);
  // Catches the poll that brings Mia's gift, so that its reply arrives after the logout.
  game.Network().Hold("Club/getMessages");
  game.Run(kOnePoll);
  Services::instance->Logout();
  game.WaitForScene("Register");
  game.Network().Release("Club/getMessages");
  game.Run(0.1f);
  // The gift is the old account's, and would go into whichever store the next one fills.
  EXPECT_TRUE(gifts.Calls().empty());
  EXPECT_EQ(Copies(1), copies);
  // Else a mate could still pull this device into a match as the account that has gone.
  ExpectNoInvitation();
  EXPECT_FALSE(ClubConnectionManager::checkForJoin);
  EXPECT_EQ(Preferences::GetInt(ClubConnectionManager::kPendingJoinKey), 0);
  EXPECT_FALSE(ClubConnectionManager::clanData);
  EXPECT_TRUE(ClanChatManager::messageList.empty());
  EXPECT_EQ(Preferences::GetInt(ClubConnectionManager::kClubIdKey), 0);
}

}  // namespace
}  // namespace kv
