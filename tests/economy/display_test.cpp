#include "core/display/display.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(EconomyDisplay, ADurationShowsOnlyItsPartsAboveZero) {
  const std::vector<std::pair<int, std::string>> cases{
      {3725, "1h 2min 5s"}, {9000, "2h 30min "}, {59, "59s"}, {0, ""}, {-5, ""}, {90000, "1h "}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(DurationText(seconds), text);
  EXPECT_EQ(DurationText(90000, {.day = "d"}), "1d 1h ");
}

TEST(EconomyDisplay, APriceIsGroupedOnce) {
  const std::vector<std::pair<int, std::string>> cases{
      {0, "0"}, {999, "999"}, {1005, "1 005"}, {1234567, "1234 567"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(GroupedText(number), text);
}

}  // namespace
}  // namespace kv
