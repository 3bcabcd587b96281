/*
 * Checks the drawing order by sorting small item lists and comparing the ids that come out,
 * including fractional marks and counts that do not match the list.
 */
#include "common/close_up_order.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tessaly {
namespace {

struct Item {
  double eye_distance;
  double subtract;
  int id;
};

// Takes the items by value, so one list can be sorted again with another count.
std::vector<int> Order(std::vector<Item> items, uint8_t count) {
  SortRecordArray(
      std::span<Item>(items), count, 0, [](const Item& i) { return i.eye_distance; },
      [](const Item& i) { return i.subtract; });
  std::vector<int> ids;
  for (const Item& item : items)
    ids.push_back(item.id);
  return ids;
}

TEST(SortRecordArray, DrawsFarthestFirstAndMarkedItemsLast) {
  const std::vector<Item> items = {
      {10, 0, 1}, {30, 1, 2}, {20, 0, 3}, {5, 1, 4}, {40, 0, 5},
  };
  const std::vector<int> ids = Order(items, 5);
  EXPECT_EQ((std::vector<int>{ids[0], ids[1], ids[2]}), (std::vector<int>{5, 3, 1}));
  // Neighbouring marked items are exchanged on every pass, so their final order depends on the
  // number of passes and either one is accepted.
  EXPECT_TRUE((ids[3] == 2 && ids[4] == 4) || (ids[3] == 4 && ids[4] == 2));
}

TEST(SortRecordArray, OnlyAMarkerOfExactlyOneMarks) {
  const std::vector<Item> items = {{1, 0.5, 1}, {2, 1.0, 2}, {3, 0, 3}};
  // Item 1 with mark 0.5 is sorted by its distance, while item 2 goes last although it is farther
  // away.
  EXPECT_EQ(Order(items, 3), (std::vector<int>{3, 1, 2}));
}

TEST(SortRecordArray, LeavesRecordsBeyondTheCountAndCutsAnOverlongCount) {
  const std::vector<Item> items = {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}};
  // Item 3 is the farthest but lies beyond the count, so it keeps its place.
  EXPECT_EQ(Order(items, 2), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(Order(items, 200), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(Order(items, 0), (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace tessaly
