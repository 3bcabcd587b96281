#include "common/list_keys.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

const std::vector<std::string> kEntries = {
    "IP Alpha", "IP alder", "W  Beacon", "VP apron", "P  Crane",
};

TEST(ListFindNext, FindsTheNextEntryWhoseNameStartsWithTheKeyWrappingAround) {
  struct Case {
    int32_t current;
    const char* key;
    int16_t expected;
  };
  const Case cases[] = {
      {0, "a", 1},  // from the first entry the second matches, case ignored
      {1, "A", 3},  // skips the non-matching entry in between
      {3, "a", 0},  // wraps past the end
      {-1, "a", 0}, // no current entry: starts at entry 0
      {2, "b", -1}, // only the current entry matches
      {0, "z", -1}, // nothing matches
      {4, "c", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " " + c.key);
    EXPECT_EQ(ListFindNext(kEntries, c.current, c.key), c.expected);
  }
  EXPECT_EQ(ListFindNext({}, -1, "a"), -1);
}

TEST(IsNavigationKey, TakesHomeArrowsInsertAndDeleteButNotEnd) {
  for (int16_t key = 0; key < 256; ++key) {
    const bool expected = (key >= 36 && key <= 40) || key == 45 || key == 46;
    EXPECT_EQ(IsNavigationKey(key), expected) << key;
  }
  EXPECT_FALSE(IsNavigationKey(35));
  EXPECT_TRUE(IsNavigationKey(46));
}

} // namespace
} // namespace tessaly
