/*
 * Feeds JSON objects to Config::Init and reads the outcome from Config's static fields. Those
 * fields outlive a test, so each test that looks at them first makes its own Init calls, on
 * kRequiredKeys with single keys added or replaced by With. A missing optional key yields a
 * fallback, while a missing required key or a repeated level id throws.
 */
#include "core/user/config.h"

#include <gmock/gmock.h>

#include "platform/data/json.h"
#include "platform/data/text.h"

namespace kv {
namespace {

const Json kRequiredKeys = Json::Object({{"config_goalkeeper_basepoints", 10},
                                         {"config_goalkeeper_increment", 1},
                                         {"config_match_making_division", 9}});

TEST(Config, AMissingKeyTakesItsFallbackNotItsEarlierValue) {
  Config::Init(kRequiredKeys.With({"config_turntime", 5}).With({"config_club_active", 1}));
  ASSERT_EQ(std::tie(Config::turnTime, Config::clubActive), std::tuple(5, true));

  Config::Init(kRequiredKeys);

  EXPECT_EQ(std::tie(Config::turnTime, Config::minDivisionClubs, Config::createClubPrice,
                     Config::winByDisconnectMinGoals, Config::secondTryStarRange),
            std::tuple(40, 9, 1000, 3, 100));
  EXPECT_FALSE(Config::clubActive || Config::botMulligan ||
               Config::useBotIfDisconnectedDuringMatch);
}

TEST(Config, EachKeyHasItsOwnRule) {
  // The same kind of value is judged differently by key: "-3" turns gives way to 7 while "0" goals
  // stands, and "2" is false for botMulligan but true for isOfflineMode.
  Config::Init(kRequiredKeys.With({"config_max_turns", "-3"})
                   .With({"config_win_by_disconnect_min_goals", "0"})
                   .With({"config_max_friendly_match_wait_time", "abc"})
                   .With({"config_bot_mulligan", "2"})
                   .With({"config_offline_mode_active", "2"}));

  EXPECT_EQ(Config::maxTurns, 7);
  EXPECT_EQ(Config::winByDisconnectMinGoals, 0);
  EXPECT_EQ(Config::maxFriendlyMatchWaitTime, 300);
  EXPECT_FALSE(Config::botMulligan);
  EXPECT_TRUE(Config::isOfflineMode);
}

TEST(Config, AMissingRequiredKeyOrARepeatedIdEndsTheReading) {
  for (const Json& key : kRequiredKeys) {
    // A key whose value is null counts as missing.
    EXPECT_THROW(Config::Init(kRequiredKeys.With({key.Key(), Json()})), ParseError) << key.Key();
  }
  const Json repeated = Json::Parse(R"([{"id":1,"points":5},{"id":1,"points":6}])");
  EXPECT_THROW(Config::Init(kRequiredKeys.With({"config_levelPoints", repeated})),
               std::invalid_argument);

  EXPECT_EQ(Config::keeperBaseHealth, 10);
  // The last Init threw, so the flag must not be left set.
  EXPECT_FALSE(Config::configCargada);
}

TEST(Config, SoundStartsOnAndThenStaysAsChosen) {
  Config::Init(kRequiredKeys);
  ASSERT_TRUE(Config::IsSoundEnabled() && Config::IsEffectsEnabled());

  Config::SetSoundState(false);
  // A second reading of the configuration must not switch the sound back on.
  Config::Init(kRequiredKeys);

  EXPECT_FALSE(Config::IsSoundEnabled());
  EXPECT_TRUE(Config::IsEffectsEnabled());
}

TEST(Config, OnlySomeSystemLanguagesHaveACode) {
  EXPECT_EQ(Config::GetLanguageISO("German"), "de");
  EXPECT_EQ(Config::GetLanguageISO("French"), "en");
}

}  // namespace
}  // namespace kv
