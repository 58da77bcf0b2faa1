/*
 * Feeds replies of the club server, written as JSON text, to OnGetMessages and looks at what the
 * static messageList holds afterwards. The order of the list matters as much as its contents,
 * because a replaced message moves to the end.
 */
#include <gtest/gtest.h>

#include "clubs/club_connection_manager.h"
#include "clubs/messages/clan_chat_manager.h"
#include "platform/data/text.h"

namespace kv {
namespace {

// Takes the objects separated by commas and adds the brackets of the array.
void Receive(const std::string& messages) {
  ClubConnectionManager::OnGetMessages(Json::Parse("[" + messages + "]"));
}

std::vector<int> StoredIds() {
  std::vector<int> ids;
  for (const auto& message : ClanChatManager::messageList) ids.push_back(message->messageId);
  return ids;
}

TEST(ClubMessages, AreReplacedByIdAndDeletedByIdAndKindWithoutAScreen) {
  Receive(R"({"type": "TEXT", "id_message": 1, "userID": 5, "time": 30},
             {"type": "MatchRequest", "id_message": 2, "userID": 5, "time": 20},
             {"type": "JoinMessage", "id_message": 3, "time": 99},
             {"type": "JoinRequest", "id_message": 1, "userID": 5, "time": 10})");
  // Id 1 comes twice, so the join request takes the text's place and stands last. The latest time
  // is 20 and not 99, as the JoinMessage does not count. Above 10 there is only message 2, since
  // message 1 now has exactly 10.
  EXPECT_EQ(StoredIds(), (std::vector{2, 3, 1}));
  EXPECT_EQ(ClanChatManager::GetLatestMessageTimestamp(), 20);
  EXPECT_EQ(ClanChatManager::GetNumMessagesAboveTimestamp(10), 1);

  Receive(R"({"type": "DeleteMessage", "type_to_delete": "Text", "id_message": 1},
             {"type": "DeleteMessage", "type_to_delete": "MatchRequest", "id_message": 2})");
  // Id 1 is a JoinRequest by now, so the order to delete a Text leaves it alone. Id 2 fits in both
  // id and kind and goes.
  EXPECT_EQ(StoredIds(), (std::vector{3, 1}));
}

TEST(ClubMessages, OneThatCannotBeReadEndsItsReply) {
  for (const std::string bad : {
           R"({"type": "Poem", "id_message": 2})",
           R"({"type": "Text", "id_message": 2, "userID": 5})",
           R"({"type": "DeleteMessage", "type_to_delete": "text", "id_message": 1})",
           R"({"type": "Request", "id_message": 2, "userID": 5, "time": 1, "idCard": 1,
               "received": 0, "max_amount": 2, "can_donate": 1})",
       }) {
    EXPECT_THROW(Receive(R"({"type": "JoinMessage", "id_message": 1},)" + bad +
                         R"(, {"type": "JoinMessage", "id_message": 3})"),
                 ParseError);
    // What came before the bad message stays and what follows it is not read. In later rounds id 1
    // replaces itself, so the list does not grow.
    EXPECT_EQ(StoredIds(), std::vector{1}) << bad;
  }
}

}  // namespace
}  // namespace kv
