/*
 * Checks where OrderedMap places its values and that it throws for a repeated or absent key.
 */
#include "platform/data/ordered_map.h"

#include <gmock/gmock.h>

namespace kv {
namespace {

// The letters d, c, b, a fill places 0 to 3; x takes d's place 0, y takes b's place 2, and z goes
// to the end.
TEST(OrderedMap, AnAdditionTakesThePlaceFreedLast) {
  OrderedMap<int, char> map;
  for (const char letter : {'d', 'c', 'b', 'a'}) map.Add(letter, letter);

  map.Remove('b');
  map.Remove('d');
  for (const char letter : {'x', 'y', 'z'}) map.Add(letter, letter);

  EXPECT_THAT(map.Values(), testing::ElementsAre('x', 'c', 'y', 'a', 'z'));
}

TEST(OrderedMap, RefusesARepeatedKeyAndAnAbsentOne) {
  OrderedMap<int, int> map;
  map.Add(1, 10);

  EXPECT_THROW(map.Add(1, 20), std::invalid_argument);
  EXPECT_THROW(map.At(2), std::out_of_range);
  EXPECT_EQ(map.At(1), 10);
}

}  // namespace
}  // namespace kv
