/*
 * Checks how a number of seconds is written as days, hours, minutes and seconds, with the units of
 * the current language. Language and dictionary are shared state, so each test sets both before it
 * asks for a text.
 */
#include "core/translations/durations.h"

#include <gtest/gtest.h>

#include "core/translations/i18n_dictionary.h"
#include "core/user/config.h"
#include "platform/data/json.h"

namespace kv {
namespace {

constexpr int kDay = 24 * 3600;
// This is 1209487 seconds, with each of the four parts above zero.
constexpr int kLong = 13 * kDay + 23 * 3600 + 58 * 60 + 7;

// Every unit is the language's own. Arabic, stored in drawing order, reads from the right: its
// largest part stands on the right, each unit on the left of its number.
TEST(Durations, EveryUnitComesFromTheLanguageInItsReadingOrder) {
  struct Case {
    const char *language, *units, *full, *noDays, *underAMinute;
  };
  for (const Case& test : {
           Case{"en", R"({})", "13d 23h 58min 7s", "23h 58min 7s", "< 1 min"},
           Case{"de",
                R"({"chat": {"time_day": "T", "time_hour": "Std", "time_minute": "Min",
                             "time_second": "s"}})",
                "13T 23Std 58Min 7s", "23Std 58Min 7s", "< 1 Min"},
           Case{"ar",
                R"({"chat": {"time_day": "ي", "time_hour": "س", "time_minute": "د",
                             "time_second": "ث"}})",
                "ث7 د58 س23 ي13", "ث7 د58 س23", "د 1 >"},
       }) {
    Config::language = test.language;
    // Loaded anew for each language. English brings no units and so shows the built-in ones.
    I18NDictionary::InitServer(Json::Parse(test.units));
    EXPECT_EQ(DurationText(kLong), test.full) << test.language;
    // The days are dropped and not turned into hours: 23h, not 335h.
    EXPECT_EQ(DurationText(kLong, {.days = false}), test.noDays) << test.language;
    EXPECT_EQ(DurationText(42, {.lessThanAMinute = true}), test.underAMinute) << test.language;
  }
}

TEST(Durations, OnlyThePartsAboveZeroAreWritten) {
  Config::language = "en";
  I18NDictionary::InitServer(Json::Parse("{}"));
  // Parts that are zero are skipped: 9000 is 2 hours and 30 minutes with no seconds. Zero and
  // negative times give no text at all.
  const std::pair<int, const char*> cases[] = {
      {3725, "1h 2min 5s"}, {9000, "2h 30min"}, {59, "59s"}, {0, ""}, {-5, ""}, {kDay, "1d"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(DurationText(seconds), text) << seconds;
  EXPECT_EQ(DurationText(kDay + 3600, {.days = false}), "1h");
  // The single second is left out, and as larger parts remain, the short form for less than a
  // minute is not used.
  EXPECT_EQ(DurationText(kDay + 61, {.seconds = false, .lessThanAMinute = true}), "1d 1min");
}

}  // namespace
}  // namespace kv
