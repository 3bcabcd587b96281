/*
 * Checks that indexing runs on across block borders, that shrinking keeps the blocks with their
 * values, and that a stop request refuses growth.
 */
#include "block_array.h"

#include <gtest/gtest.h>

namespace orvest {
namespace {

TEST(BlockArray, IndicesRunAcrossBlocksAndBlocksAreKeptWhenItShrinks) {
  const std::atomic<bool> no_stop{false};
  BlockArray<int> values;
  const std::size_t count = 2 * BlockArray<int>::kBlockSize + 3;
  ASSERT_TRUE(values.resize(count, no_stop));
  EXPECT_EQ(values[count - 1], 0); // value-initialised
  for (std::size_t i = 0; i < count; ++i)
    values[i] = static_cast<int>(i);
  // Only the size drops; all three blocks stay, so growing back shows the old values, not zeros.
  ASSERT_TRUE(values.resize(5, no_stop));
  EXPECT_EQ(values.size(), 5u);
  ASSERT_TRUE(values.resize(count, no_stop));
  EXPECT_EQ(values[BlockArray<int>::kBlockSize], static_cast<int>(BlockArray<int>::kBlockSize));
  EXPECT_EQ(values[count - 1], static_cast<int>(count - 1));
}

TEST(BlockArray, AStopRequestLeavesTheSizeUnchanged) {
  const std::atomic<bool> stop{true};
  BlockArray<double> values;
  EXPECT_FALSE(values.resize(1, stop));
  EXPECT_EQ(values.size(), 0u);
}

} // namespace
} // namespace orvest
