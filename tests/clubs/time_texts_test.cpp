/*
 * Puts the same numbers of seconds through the club's duration formats and compares the texts.
 */
#include "clubs/time_texts.h"

#include <gtest/gtest.h>

#include "core/translations/i18n_dictionary.h"
#include "platform/data/json.h"

namespace kv {
namespace {

TEST(ClubTimeTexts, EachFormatLeavesOutThePartsThatAreZero) {
  I18NDictionary::InitServer(Json::Parse(R"({"chat": {"time_minute": "m"}})"));
  struct Case {
    int seconds;
    const char *translated, *withSeconds, *clock;
  };
  // 90'061 is a day, an hour, a minute and a second. The clock form drops whole hours, so 3725
  // gives 02:05, and a negative time counts as none left.
  for (const Case& test : {
           Case{-70, "< 1 m", "< 1 m", "00:00"},
           Case{59, "< 1 m", "< 1 m", "00:59"},
           Case{125, "2m", "2m 5s", "02:05"},
           Case{3725, "1h 2m", "1h 2m 5s", "02:05"},
           Case{7200, "2h", "2h", "00:00"},
           Case{90'061, "1d 1h 1m", "1d 1h 1m 1s", "01:01"},
           Case{172'830, "2d", "2d 30s", "00:30"},
       }) {
    EXPECT_EQ(TranslatedDuration(test.seconds), test.translated);
    EXPECT_EQ(DurationWithSeconds(test.seconds), test.withSeconds);
    EXPECT_EQ(MinutesAndSeconds(test.seconds), test.clock);
  }
  // The whole day is dropped: 90'061 less 86'400 leaves 3661 seconds.
  EXPECT_EQ(TranslatedTimeOfDay(90'061), "1h 1m");
}

}  // namespace
}  // namespace kv
