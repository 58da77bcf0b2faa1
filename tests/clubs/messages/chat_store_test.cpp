/*
 * Tests the stored chat and the club record through the same entry points that take the server's
 * replies. Message and Deletion build the objects, Receive delivers them as one reply, and
 * StoredIds shows the static list in its order. The last test also needs a Stage, whose clock it
 * moves by hand to check the countdowns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "clubs/chat_event_manager.h"
#include "clubs/club_connection_manager.h"
#include "clubs/messages/clan_chat_manager.h"
#include "clubs/messages/clan_message_factory.h"
#include "platform/data/preferences.h"
#include "platform/data/text.h"
#include "support/event_recorder.h"
#include "support/stage.h"

namespace kv {
namespace {

using testing::ElementsAre;

// Carries the fields of several kinds at once, so that one helper serves them all. A test spoils
// or changes a single field with a further With.
Json Message(std::string_view type, int id, int time = 0) {
  return Json::Parse(R"({"userID": 7, "userName": "Ada", "message": "Hi", "idCard": 3,
                         "received": 1, "max_amount": 10, "can_donate": true})")
      .With({"type", type})
      .With({"id_message", id})
      .With({"time", time});
}

Json Deletion(std::string_view type, int id) {
  return Json::Object({{"type", "DeleteMessage"}, {"type_to_delete", type}, {"id_message", id}});
}

void Receive(std::vector<Json> messages) {
  ClubConnectionManager::OnGetMessages(Json::Array(std::move(messages)));
}

std::vector<int> StoredIds() {
  std::vector<int> ids;
  for (const auto& message : ClanChatManager::messageList) ids.push_back(message->messageId);
  return ids;
}

TEST(ChatStore, ARepeatedIdReplacesItsMessageAtTheEnd) {
  // The recorder has to exist before the reply arrives, or it would miss the events.
  const EventRecorder received(ChatEventManager::ClanMessageReceived);
  Receive({Message("Request", 1, 50), Message("TEXT", 2, 60), Message("JoinMessage", 3, 99),
           Message("Request", 1, 50).With({"received", 4})});

  EXPECT_THAT(StoredIds(), ElementsAre(2, 3, 1));
  // The replacement is announced too: four events for three stored messages.
  EXPECT_EQ(received.Count(), 4);
  // The 4 comes from the second copy of message 1, as the first had 1 received.
  EXPECT_EQ(ClanChatManager::messageList.back()->ToString(),
            "User: 7 # Name: Ada # 50\nCard: 3 # 4 / 10");
  // The JoinMessage at 99 is left out of both figures. Message 1 has exactly 50 and so is not
  // above it, which leaves message 2.
  EXPECT_EQ(ClanChatManager::GetLatestMessageTimestamp(), 60);
  EXPECT_EQ(ClanChatManager::GetNumMessagesAboveTimestamp(50), 1);
}

TEST(ChatStore, ADeletionOrderRemovesAMessageOfThatKindWithoutAScreen) {
  // The first deletion has the right id but the wrong kind, so message 2 stays. Orders work on
  // messages of their own reply, as the second one shows.
  Receive({Message("MatchRequest", 1), Message("Text", 2), Deletion("MatchRequest", 2),
           Deletion("MatchRequest", 1)});
  EXPECT_THAT(StoredIds(), ElementsAre(2));
}

TEST(ChatStore, AMalformedMessageEndsItsReply) {
  // In turn: an unknown type, a time that is no number, a number where true or false belongs, a
  // replay with just the common fields, and a kind in lower case.
  for (const Json& bad : {Message("Poem", 9), Message("Text", 9).With({"time", "noon"}),
                          Message("Request", 9).With({"can_donate", 1}),
                          Message("ReplayMessage", 9), Deletion("text", 1)}) {
    EXPECT_THROW(Receive({Message("Text", 1), bad, Message("Text", 2)}), ParseError) << bad.Dump();
    EXPECT_THAT(StoredIds(), ElementsAre(1));
  }
}

TEST(ClubRecord, KeepsTwoCountdownsApartAndIsForgottenWithItsChat) {
  Stage stage;
  ClubConnectionManager::Init(
      Json::Parse(R"({"id": 4, "total_stars": 90, "donation_timer": 20, "event": {"timer": 500}})")
          .With({"messages", Json::Array({Message("Text", 1)})}));
  // An empty object leaves the club as it was: the event's countdown below still runs from the
  // first call.
  ClubConnectionManager::Init(Json::Object({}));
  ClanData& club = *ClubConnectionManager::clanData;

  stage.GetClock().Advance(100);
  club.RestartDonationTimer(60);
  stage.GetClock().Advance(10);
  // Restarted with 60 at second 100, the donation timer has 50 left ten seconds later. The event
  // has lost all 110 of its 500 seconds, so the restart must not touch it.
  EXPECT_NEAR(club.DonationSecondsLeft(), 50, 0.01);
  EXPECT_NEAR(club.EventSecondsLeft(), 390, 0.01);

  // Set beforehand, so that the 0 at the end comes from forgetting the club and not from a key
  // that was never there.
  Preferences::SetInt("clan_id", 4);
  ClubConnectionManager::ForgetClub();
  EXPECT_EQ(ClubConnectionManager::clanData, nullptr);
  EXPECT_THAT(StoredIds(), ElementsAre());
  EXPECT_EQ(Preferences::GetInt("clan_id"), 0);
}

}  // namespace
}  // namespace kv
