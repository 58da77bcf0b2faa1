/*
 * Checks that GroupedText sets one space before the last three digits and no other: "1234 567",
 * not "1 234 567".
 */
#include "core/display/display.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(EconomyDisplay, APriceIsGroupedOnce) {
  const std::vector<std::pair<int, std::string>> cases{
      {0, "0"}, {999, "999"}, {1005, "1 005"}, {1234567, "1234 567"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(GroupedText(number), text);
}

}  // namespace
}  // namespace kv
