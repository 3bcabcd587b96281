/*
 * Checks the stepping of UpFrequency and the lists of ChannelListEntries against written-out
 * frequencies. The stepping tests cover the ends of each plan, empty and foreign texts, and long
 * walks in which each result is the next input. The list test fixes the length and the end entries
 * for each kind.
 */
#include "scenario/files/channel_plan.h"

#include <string>

#include <gtest/gtest.h>

#include "common/run_time_error.h"

namespace tessaly {
namespace {

TEST(UpFrequencyTest, StepsAndWrapsEachPlan) {
  struct Case {
    const char* plan;
    const char* from;
    uint8_t navaid_type;
    const char* next;
  };
  constexpr Case kCases[] = {
      {"L", "109.70", 0, "109.75"},   {"L", "108.15", 0, "108.30"},
      {"L", "111.90", 0, "111.95"},   {"L", "111.95", 0, "108.10"},
      {"L", "110.00", 0, "108.10"},                           // not a channel
      {"L", "", 0, "108.10"},         {"L", "", 4, "108.10"}, // the offset localizer starts from 0
      {" L ", "108.10", 0, "108.15"}, {"G", "334.85", 1, "335.00"},
      {"G", "335.00", 1, "329.15"},   {"G", "329.15", 1, "329.30"},
      {"G", "", 1, "329.15"},         {"G", "330.00", 1, "330.15"}, // off the ladder stays off it
      {"V", "117.95", 2, "118.00"},   {"V", "118.00", 2, "108.00"},
      {"V", "108.00", 2, "108.05"},   {"V", "", 2, "118.00"},
      {"T", "1210", 3, "1215.00"},    {"T", "1215", 3, "960.00"},
      {"T", "", 3, "1215.00"},        {"X", "108.10", 0, ""},
      {"l", "108.10", 0, ""},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(UpFrequency(c.plan, c.from, "Localizer", c.navaid_type), c.next)
        << c.plan << " from '" << c.from << "'";
}

TEST(UpFrequencyTest, WalksTheWholeLadderWithoutDrift) {
  std::string text = "329.15";
  // From 329.15, 39 steps of 0.15 climb to 335.00 and the fortieth wraps to the start. An error
  // that built up through the text would miss the last comparison.
  for (int k = 0; k < 40; ++k)
    text = UpFrequency("G", text, "Glideslope", 1);
  EXPECT_EQ(text, "329.15");
  text = "108.00";
  // 200 steps of 0.05 reach 118.00 and one more wraps to 108.00.
  for (int k = 0; k < 201; ++k)
    text = UpFrequency("V", text, "VOR", 2);
  EXPECT_EQ(text, "108.00");
}

TEST(UpFrequencyTest, LookedUpStationKeepsItsTextAndOtherTextsMustBeNumbers) {
  // The text comes back untouched, so it keeps its single decimal and is not rewritten as 109.30.
  EXPECT_EQ(UpFrequency("L", "109.3", "(IXYZ)", 0), "109.3");
  EXPECT_EQ(UpFrequency("L", "abc", "(IXYZ)", 0), "abc");
  EXPECT_THROW(UpFrequency("L", "abc", "Localizer", 0), RunTimeError);
}

TEST(ChannelListTest, ListsEveryChannelAfterThePlansFirst) {
  struct Case {
    uint8_t navaid_type;
    std::size_t count;
    const char* first;
    const char* second;
    const char* last;
  };
  constexpr Case kCases[] = {
      {0, 39, "108.15", "108.30", "111.95"},  {4, 39, "108.15", "108.30", "111.95"},
      {1, 39, "329.30", "329.45", "335.00"},  {2, 200, "108.05", "108.10", "118.00"},
      {3, 51, "965.00", "970.00", "1215.00"},
  };
  for (const Case& c : kCases) {
    const std::vector<std::string> list = ChannelListEntries(c.navaid_type);
    // The size check has to stop the test on failure, since the lines after it index the list and
    // take its last entry.
    ASSERT_EQ(list.size(), c.count) << int(c.navaid_type);
    EXPECT_EQ(list[0], c.first);
    EXPECT_EQ(list[1], c.second);
    EXPECT_EQ(list.back(), c.last);
  }
  EXPECT_TRUE(ChannelListEntries(7).empty());
}

} // namespace
} // namespace tessaly
