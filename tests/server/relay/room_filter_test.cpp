/*
 * Checks the room filter in two steps: a text is parsed, and the result is matched against a
 * room's properties. Texts inside the grammar must parse and give the listed answer, and those
 * outside it must yield no filter at all. The deepest nesting allowed is in the first table, one
 * level more in the second.
 */
#include "server/relay/room_filter.h"

#include <gtest/gtest.h>

namespace kv::server {
namespace {

std::string Nested(int depth) {
  return std::string(depth, '(') + "C0 = 80" + std::string(depth, ')');
}

TEST(RoomFilter, ComparesIntegers) {
  // C3 holds text and C4 is missing. A comparison with either is false, even "C4 <= 0 OR C4 >= 0",
  // yet the other side of an OR still counts.
  const protocol::Properties room = {{"C0", 80}, {"C1", 0}, {"C2", 7}, {"C3", "4"}};
  // AND binds tighter than OR, which the parentheses in the seventh case undo. 4294967295 is 2^32
  // - 1: cut to 32 signed bits it would be -1, and 80 <= -1 is false.
  const std::pair<std::string, bool> cases[] = {
      {"C1 = 0 AND C2 = 7 AND (C0 = 30 OR (C0 <= 80 AND C0 >= -20 ))", true},
      {"C1 = 0 AND C2 = 7 AND (C0 = 29 OR (C0 <= 79 AND C0 >= -21 ))", false},
      {"C1 = 0 AND C2 = 7 AND (C0 = 130 OR (C0 <= 180 AND C0 >= 80 ))", true},
      {"C1 = 0 AND C2 = 7 AND (C0 = 131 OR (C0 <= 181 AND C0 >= 81 ))", false},
      {"C1 = 10 AND C2 = 7", false},
      {"C2 = 7 OR C1 = 1 AND C0 = 1", true},
      {"(C2 = 7 OR C1 = 1) AND C0 = 1", false},
      {"  C2=7AND(C1>=-0)  ", true},
      {"C0 <= 4294967295", true},
      {"C3 = 4", false},
      {"C4 <= 0 OR C4 >= 0", false},
      {"C4 = 0 OR C2 = 7", true},
      {Nested(RoomFilter::kMaxDepth), true}};
  for (const auto& [text, matches] : cases) {
    const auto filter = RoomFilter::Parse(text);
    // Must stop here on failure, because the next line dereferences the filter.
    ASSERT_TRUE(filter) << text;
    EXPECT_EQ(filter->Matches(room), matches) << text;
  }
}

TEST(RoomFilter, RefusesAllThatIsOutsideTheGrammar) {
  // The explicit length of 7 keeps the zero byte, without which the text would be the valid "C0 =
  // 1". Trailing spaces are allowed, so the padded text fails by its length alone.
  const std::string cases[] = {"",
                               "()",
                               "C0",
                               "C0 =",
                               "C0 = -",
                               "C0 = +1",
                               "C0 = 1.5",
                               "C0 < 1",
                               "C5 = 1",
                               "C00 = 1",
                               "1 = 1",
                               "(C0 = 1",
                               "C0 = 1)",
                               "C0 = 1 AND",
                               "C0 = 1 and C1 = 1",
                               "C0 = 1 OR OR C1 = 1",
                               "C0 = 1; DROP TABLE users; --",
                               "C0 = 99999999999999999999",
                               std::string("C0 = 1\0", 7),
                               "C0 = 1" + std::string(RoomFilter::kMaxLength, ' '),
                               Nested(RoomFilter::kMaxDepth + 1),
                               std::string(RoomFilter::kMaxLength, '(')};
  for (const std::string& text : cases) EXPECT_FALSE(RoomFilter::Parse(text)) << text;
}

}  // namespace
}  // namespace kv::server
