/*
 * Checks the trace combinations, the pair sorts and the angle fold with small hand-worked traces
 * and with long generated ones. Points are written as plain pairs, turned into 1-based arrays, run
 * through either combination by a function pointer, and read back up to the returned count. The
 * capacity test swaps the process-wide message box hook and has to put it back.
 */
#include "plots/trace_combination.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/platform_hooks.h"

namespace tessaly {
namespace {

using Points = std::vector<std::pair<float, float>>;

// A 1-based trace from its points.
struct Trace {
  // Element 0 is a filler, so the first point pushed lands at index 1.
  std::vector<float> x{0.0f}, y{0.0f};
  explicit Trace(const Points& points) {
    for (const auto& [px, py] : points) {
      x.push_back(px);
      y.push_back(py);
    }
  }
  int32_t Count() const { return static_cast<int32_t>(x.size()) - 1; }
};

using Combine = void (*)(const std::vector<float>&, const std::vector<float>&, int32_t,
                         std::vector<float>&, std::vector<float>&, int32_t&, uint8_t);

// The count goes in as the baseline's length and comes back as the result's. When a combination
// declines to work, the points returned are therefore the baseline itself, which the tests for an
// empty trace and for the capacity rely on.
Points Combined(Combine combine, const Points& first, const Points& second, uint8_t mode) {
  const Trace one(first);
  Trace two(second);
  int32_t count = two.Count();
  combine(one.x, one.y, one.Count(), two.x, two.y, count, mode);
  Points result;
  for (int32_t k = 1; k <= count; ++k)
    result.emplace_back(two.x[static_cast<std::size_t>(k)], two.y[static_cast<std::size_t>(k)]);
  return result;
}

struct CombineCase {
  const char* name;
  Combine combine;
  Points first, second;
  uint8_t mode;
  // In the order the combination leaves them: ascending X for two-way, trace 1's descending order
  // for one-way.
  Points expected;
};

TEST(TraceCombination, CombinesTraceOneWithTheBaselineAsTheRulesSay) {
  // In the one-way subtraction the walk ends at (4, 4), so the baseline points at 3 and 1 both
  // become 4 - 0.5 = 3.5, while the one at 7 lies halfway between (8, 2) and (6, 3) and gives 2.5
  // - 0.5 = 2.
  const CombineCase cases[] = {
      {"two-way: holding above, interpolated, nothing below the baseline",
       CombineTracesTwoWay,
       {{10, 1}, {8, 1}, {6, 1}},
       {{9, 2}, {7, 4}},
       1,
       {{7, 5}, {8, 4}, {9, 3}, {10, 3}}},
      {"two-way: a shared X appears once with the baseline pass value",
       CombineTracesTwoWay,
       {{10, 1}, {8, 2}, {6, 3}},
       {{10, 0.5f}, {6, 1.5f}},
       2,
       {{6, 1.5f}, {8, 1}, {10, 0.5f}}},
      {"two-way: a one-point baseline gives only its own point",
       CombineTracesTwoWay,
       {{10, 1}, {8, 3}},
       {{9, 1}},
       1,
       {{9, 3}}},
      {"two-way: an empty trace 1 combines nothing",
       CombineTracesTwoWay,
       {},
       {{9, 1}},
       1,
       {{9, 1}}},
      {"one-way: the last trace point takes no part",
       CombineTracesOneWay,
       {{10, 1}, {8, 1}, {6, 1}, {4, 1}},
       {{7, 0.5f}},
       1,
       {{10, 1}, {8, 1}, {7, 1.5f}, {6, 1}}},
      {"one-way subtract: end points replaced by the baseline beyond them",
       CombineTracesOneWay,
       {{10, 1}, {8, 2}, {6, 3}, {4, 4}, {2, 5}},
       {{12, 0.5f}, {7, 0.5f}, {3, 0.5f}, {1, 0.5f}},
       2,
       {{12, 0.5f}, {8, 2}, {7, 2}, {6, 3}, {3, 3.5f}, {1, 3.5f}}},
      {"one-way: a baseline point on a trace X",
       CombineTracesOneWay,
       {{10, 1}, {8, 2}, {6, 3}, {4, 4}, {2, 5}},
       {{8, 0.5f}},
       1,
       {{10, 1}, {8, 2.5f}, {6, 3}, {4, 4}}},
      {"one-way: a two-point trace walks its first point only",
       CombineTracesOneWay,
       {{10, 1}, {8, 2}},
       {{12, 0.5f}, {9, 0.5f}},
       1,
       {{12, 1.5f}}},
      {"one-way: a one-point trace walks nothing",
       CombineTracesOneWay,
       {{10, 1}},
       {{12, 0.5f}},
       1,
       {}},
  };
  for (const CombineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Points result = Combined(c.combine, c.first, c.second, c.mode);
    // Must stop the test on a mismatch, since the loop below indexes the expected points by the
    // result's size.
    ASSERT_EQ(result.size(), c.expected.size());
    for (std::size_t k = 0; k < result.size(); ++k) {
      EXPECT_FLOAT_EQ(result[k].first, c.expected[k].first) << "point " << k;
      EXPECT_FLOAT_EQ(result[k].second, c.expected[k].second) << "point " << k;
    }
  }
}

// Trace 1 has the even X values 8000 down to 2 and the baseline the odd ones 8001 down to 2003, so
// no X is shared. The 2999 even values from 2004 up lie in the baseline's range, and the 5999
// merged points no longer fit its 3000.
TEST(TraceCombination, TwoWayResultLongerThanTheBaselineArraysGrowsThem) {
  Points first, second;
  for (int k = 0; k < 4000; ++k)
    first.emplace_back(8000.0f - 2 * k, 1.0f);
  for (int k = 0; k < 3000; ++k)
    second.emplace_back(8001.0f - 2 * k, 0.5f);
  const Points result = Combined(CombineTracesTwoWay, first, second, 1);
  // Every X of both traces that lies within the baseline's range survives the merge.
  EXPECT_EQ(result.size(), 3000u + 2999u);
  // Strictly ascending, so a repeated X would fail as well.
  for (std::size_t k = 1; k < result.size(); ++k)
    ASSERT_LT(result[k - 1].first, result[k].first);
}

TEST(TraceCombination, OneWayPastItsCapacityReportsAndLeavesTheBaseline) {
  std::string shown;
  Platform().ShowMessageBox = [&shown](const std::string& text, const std::string&,
                                       MessageBoxIcon) { shown = text; };
  Points first;
  // The baseline's X of 1 lies below the whole trace, so each step adds just the trace's own
  // point. The 10001st step passes the limit, before the last walked point, number 10002, is
  // reached.
  for (int k = 0; k < 10003; ++k)
    first.emplace_back(20000.0f - k, 1.0f);
  const Points result = Combined(CombineTracesOneWay, first, {{1, 2}}, 1);
  // Cleared before the assertions, because the hook refers to the local string and a failed ASSERT
  // leaves the test at once.
  Platform().ShowMessageBox = nullptr;
  EXPECT_EQ(shown, "Error In Trace Addition/Subtraction");
  ASSERT_EQ(result.size(), 1u);
  EXPECT_FLOAT_EQ(result[0].second, 2);
}

TEST(TraceCombination, SortsPairsAscendingWithTheirValues) {
  // Element 0 holds the largest key, so a sort that included it would move it to the end.
  std::vector<float> keys = {9, 3, 1, 2}, values = {90, 30, 10, 20};
  HeapSortPairs(keys, values);
  EXPECT_EQ(keys, (std::vector<float>{9, 1, 2, 3})) << "element 0 is not part of the trace";
  EXPECT_EQ(values, (std::vector<float>{90, 10, 20, 30}));
  // The two equal keys 5 may end in either order, so only the values of the unique keys -1 and 8
  // are checked.
  std::vector<float> longer_keys = {0, 5, 5, -1, 8, 0.5f, 3}, longer_values = {0, 1, 2, 3, 4, 5, 6};
  HeapSortPairs(longer_keys, longer_values);
  EXPECT_EQ(longer_keys, (std::vector<float>{0, -1, 0.5f, 3, 5, 5, 8}));
  EXPECT_FLOAT_EQ(longer_values[1], 3);
  EXPECT_FLOAT_EQ(longer_values[6], 4);
  std::vector<float> single_key = {0, 7}, single_value = {0, 70};
  HeapSortPairs(single_key, single_value);
  EXPECT_EQ(single_key, (std::vector<float>{0, 7}));

  // The last key, 0, would move forward if the upper bound of 5 were ignored.
  std::vector<float> quick_keys = {0, 5, -1, 5, 2, 9, 0},
                     quick_values = {0, 50, -10, 51, 20, 90, 7};
  QuickSortPairs(quick_keys, quick_values, 1, 5);
  EXPECT_EQ(quick_keys, (std::vector<float>{0, -1, 2, 5, 5, 9, 0}));
  EXPECT_FLOAT_EQ(quick_values[1], -10);
  EXPECT_FLOAT_EQ(quick_values[2], 20);
  EXPECT_FLOAT_EQ(quick_values[5], 90);
  EXPECT_FLOAT_EQ(quick_values[6], 7) << "outside the bounds nothing moves";
}

// With the first key as pivot, ascending input leaves one part empty at every split. Recursing
// into the long part would nest about 40000 calls deep.
TEST(TraceCombination, QuickSortCopesWithLongOrderedRuns) {
  // Two descending runs, as the two-way merge builds them, and plain ascending input.
  for (const bool ascending : {false, true}) {
    std::vector<float> keys{0.0f}, values{0.0f};
    for (int k = 0; k < 40000; ++k) {
      // The descending form starts at 0, falls from 19999 to 1 and then repeats, so each key
      // occurs twice.
      const float key = ascending ? static_cast<float>(k) : static_cast<float>((40000 - k) % 20000);
      keys.push_back(key);
      values.push_back(key * 10);
    }
    QuickSortPairs(keys, values, 1, 40000);
    for (std::size_t k = 2; k < keys.size(); ++k)
      ASSERT_LE(keys[k - 1], keys[k]);
    // Values are ten times their keys, so a pair torn apart shows whatever order equal keys end
    // in.
    for (std::size_t k = 1; k < keys.size(); ++k)
      ASSERT_FLOAT_EQ(values[k], keys[k] * 10);
  }
}

TEST(TraceCombination, WrapsAnglesAbove180Only) {
  // The 540 shows that a single turn is taken off, 180 that the limit itself is left, and 400,
  // past the count of 4, that the count is respected.
  std::vector<float> angles = {999, 181, 540, -200, 180, 400};
  WrapAngles180(angles, 4);
  EXPECT_EQ(angles, (std::vector<float>{999, -179, 180, -200, 180, 400}));
}

} // namespace
} // namespace tessaly
