/*
 * Builds match logs from JSON text and checks what is stored, what a viewer is shown and what is
 * refused. The tests alter copies of one sound log, so a refusal can be put down to the single
 * change made. Card ids and levels are judged against the installed content, which the fixture
 * loads for each test.
 */
#include "server/backend/replies/match_log.h"

#include <gtest/gtest.h>

#include "platform/base/install_folder.h"

namespace kv::server {
namespace {

// Ids run on from firstId while levels alternate between 1 and 2, so Cards(9, 8) holds ids 9 to 16
// and its second card, id 10, is at level 2.
Json Cards(int firstId, int count) {
  Json cards = Json::array();
  for (int i = 0; i < count; ++i) cards.push_back({{"id", firstId + i}, {"lvl", 1 + i % 2}});
  return cards;
}

Json SoundLog() {
  return {{"result", "-1"},
          {"division", "8"},
          {"userName", "Zoë \"9\""},
          {"rivalName", "ROOKIE"},
          {"userLevel", "5"},
          {"rivalLevel", "4"},
          {"rivalId", "-1"},
          {"userKeeperId", "3"},
          {"userKeeperHp", "20"},
          {"remoteKeeperId", "2"},
          {"remoteKeeperHp", "18"},
          {"userPlayers", Cards(1, 8)},
          {"userMagics", Cards(101, 4)},
          {"rivalPlayers", Cards(9, 8)},
          {"rivalMagics", Cards(105, 4)},
          {"waitTimers", "0;1.5"},
          {"events", "1,10,1,2;-1,6"}};
}

class SharedMatchLog : public testing::Test {
protected:
  const Content content = LoadContent(InstallFolder() / "content");
};

TEST_F(SharedMatchLog, KeepsWhatItKnowsAndShowsWholeCardsAtTheLoggedLevels) {
  Json posted = SoundLog();
  // Neither addition may reach the stored text, which must equal the dump of the unaltered log.
  posted["smuggled"] = "payload";
  posted["userPlayers"][0]["attack"] = 99;
  const MatchLog log(posted.dump(), content);
  EXPECT_EQ(log.Stored(), SoundLog().dump());
  EXPECT_EQ(log.Division(), 8);
  EXPECT_EQ(log.RivalId(), MatchLog::kComputerId);
  EXPECT_EQ(log.UserName() + " - " + log.RivalName(), "Zoë \"9\" - ROOKIE");

  Json shown = MatchLog(log.Stored(), content).ForViewer("en");
  EXPECT_EQ(shown["events"], "1,10,1,2;-1,6");
  EXPECT_EQ(shown["rivalPlayers"][1]["level"], 2);
  // Levels are indexed from zero, so at(1) is the level 2 that the log gives to card 10.
  EXPECT_EQ(shown["rivalPlayers"][1]["defense"], content.cards.At(10).levels.at(1).defense);
  EXPECT_EQ(shown["userMagics"][3]["name"], content.cards.At(104).name);
}

TEST_F(SharedMatchLog, RefusesWhatAViewerCouldNotPlay) {
  const std::vector<std::pair<std::string, Json>> faults{{"/result", "2"},
                                                         {"/division", "0"},
                                                         {"/userName", std::string(65, 'a')},
                                                         {"/rivalName", "a\nb"},
                                                         {"/remoteKeeperId", "6"},
                                                         {"/userKeeperHp", "100"},
                                                         {"/events", Json::array()},
                                                         {"/rivalPlayers", Cards(9, 7)},
                                                         {"/userMagics", nullptr},
                                                         {"/userPlayers/0", 1},
                                                         {"/userPlayers/0/id", 2},
                                                         {"/userPlayers/0/id", 101},
                                                         {"/rivalMagics/0/id", 999},
                                                         {"/rivalMagics/0/lvl", 0},
                                                         {"/rivalMagics/0/lvl", 99}};
  for (const auto& [path, value] : faults) {
    Json log = SoundLog();
    // The pointer replaces one nested member: with /userPlayers/0/id and 2, the first card repeats
    // the id of the second, and the rest stays sound.
    log[Json::json_pointer(path)] = value;
    EXPECT_THROW(MatchLog(log.dump(), content), std::runtime_error) << path << " = " << value;
  }
  // The brackets balance, so it is the depth that tries the reader: it has to end in BadRequest
  // and not run out of stack.
  const std::string nested = "{\"a\":" + std::string(30'000, '[') + std::string(30'000, ']') + "}";
  for (const std::string& text : {std::string("{\"result\":"), std::string("[]"), nested}) {
    EXPECT_THROW(MatchLog(text, content), BadRequest);
  }
}

}  // namespace
}  // namespace kv::server
