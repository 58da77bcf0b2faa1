#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/crash_reports/crashlytics_kvq.h"
#include "core/events/loading_event_manager.h"
#include "core/events/services_event_manager.h"
#include "core/services/services.h"
#include "core/user/user.h"
#include "platform/system/device.h"
#include "stand_ins/report_sinks.h"
#include "stand_ins/stand_ins.h"
#include "support/game_driver.h"

namespace kv {
namespace {

using testing::HasSubstr;

TEST(CrashContext, DescribesTheUserAndNeverHoldsTheTicket) {
  GameDriver game;
  game.CreateUser();
  game.Launch();
  // The ticket must exist by now, since the search at the end would find an empty text anywhere.
  game.RunUntil("there is a session", [] { return !Services::userTicket.empty(); });
  // Hands the reporter a reply that holds the real ticket. The field's name may stay in what is
  // kept, but its value may not.
  Find<CrashlyticsKVQ>()->LogBackendError("getData",
                                          R"({"ticket":")" + Services::userTicket + "\"}");

  const CrashSink& sink = *StandIns::crashReports;
  EXPECT_EQ(sink.userId, std::to_string(User::id));
  EXPECT_EQ(sink.keys.at("division"), "9");
  EXPECT_EQ(sink.keys.at("lineup_magics"), "101,102,103,104,");
  EXPECT_THAT(sink.keys.at("last_request"), testing::EndsWith("/KVQConfig/getData"));
  EXPECT_THAT(sink.keys.at("last_response"), HasSubstr("\"ticket\""));
  EXPECT_THAT(sink.lines.Entries().back(), testing::StartsWith("Backend getData {"));

  // Collects the values of the keys and the lines of the game's log, so that a single search for a
  // secret covers both.
  std::string everything;
  for (const auto& [key, value] : sink.keys) everything += value;
  for (const std::string& line : game.LogLines()) everything += line;
  EXPECT_EQ(everything.find(Services::userTicket), std::string::npos);
  EXPECT_EQ(everything.find(Device::id), std::string::npos);
}

// Pieces are numbered from 1 and hold 1024 characters, and there are at most 57 of them. They
// cover 57 * 1024 = 58,368 of the 60,000 characters here, so the rest is found only under the key
// for the whole reply.
TEST(CrashContext, CutsAReplyIntoPiecesOfWholeCharacters) {
  Stage stage;
  StandIns::Install();
  stage.Show([](Object& scene) { scene.AddChild("Context").Add<CrashlyticsKVQ>(); });
  const auto& keys = StandIns::crashReports->keys;

  ServicesEventManager::ServiceRequestDidFinishEvent(std::string(60'000, 'x'));
  EXPECT_EQ(keys.at("last_response").size(), 60'000);
  EXPECT_EQ(keys.at("last_response_57").size(), 1024);
  EXPECT_FALSE(keys.contains("last_response_58"));

  // The last character takes two bytes in UTF-8, so this text has 1024 characters but 1025 bytes.
  // A cut by bytes would split that character.
  const std::string first = std::string(1023, 'a') + "é";
  ServicesEventManager::ServiceRequestDidFinishEvent(first + "z");
  EXPECT_EQ(keys.at("last_response_1"), first);
  EXPECT_EQ(keys.at("last_response_2"), "z");
  // A shorter reply blanks the pieces left over from the longer one before it; the keys stay, with
  // empty values.
  EXPECT_EQ(keys.at("last_response_3") + keys.at("last_response_57"), "");
}

// The device's id is all that it takes to play as its user, so the reporter gets a label instead.
TEST(CrashContext, KnowsADeviceWithoutAUserByALabelThatHidesItsId) {
  Stage stage;
  StandIns::Install();
  stage.Show([](Object& scene) { scene.AddChild("Context").Add<CrashlyticsKVQ>(); });
  // Raising the event makes the reporter take its label from the id that was set just before.
  const auto labelOf = [](const std::string& deviceId) {
    Device::id = deviceId;
    LoadingEventManager::GetDataDidFinishEvent(false);
    return StandIns::crashReports->userId;
  };

  const std::string label = labelOf("0123456789abcdef0123456789abcdef");
  EXPECT_THAT(label, testing::MatchesRegex("[0-9a-f]{32}"));
  // The id is this half written twice, so one search shows that neither half appears in the label.
  EXPECT_EQ(label.find("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(labelOf("0123456789abcdef0123456789abcdef"), label);
  // The ids differ in their last digit alone, which must be enough to change the label.
  EXPECT_NE(labelOf("0123456789abcdef0123456789abcdee"), label);
  EXPECT_TRUE(StandIns::crashReports->keys.empty());
}

}  // namespace
}  // namespace kv
