/*
 * Feeds NotComputedXRanges one stretch at a time, over a flight of two segments and over one with
 * falling X, and checks the range ends and the stretches it has to leave out.
 */
#include "plots/not_computed_bands.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(NotComputedXRanges, StretchesBecomeRangesHalfWayToTheirNeighbours) {
  // Segment 1: an orbit 0..360 in steps of 90; segment 2: three distances.
  const std::vector<float> x{0, 90, 180, 270, 360, 1.0f, 1.5f, 2.0f};
  const std::vector<int32_t> points{0, 5, 3};
  struct Case {
    const char* what;
    VorNotComputedStretch stretch;
    bool shown;
    float from, to;
  };
  // Points 1 and 2 of the orbit lie at 0 and 90: the first has no neighbour before it and stays at
  // 0, the second reaches to (90 + 180) / 2 = 135. In segment 2 the range starts at (1.0 + 1.5) /
  // 2 = 1.25.
  const Case cases[] = {
      {"first points of an orbit", {1, 1, 2}, true, 0, 135},
      {"last points of an orbit", {1, 4, 5}, true, 225, 360},
      {"one point in the middle", {1, 3, 3}, true, 135, 225},
      {"second segment counts from its own first point", {2, 2, 3}, true, 1.25f, 2.0f},
      {"past the segment's points", {1, 5, 6}, false, 0, 0},
      {"a segment the plot does not hold", {3, 1, 1}, false, 0, 0},
      {"reversed stretch", {1, 3, 2}, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<XRange> ranges = NotComputedXRanges({c.stretch}, points, x);
    // An assertion, because ranges[0] below must not be read from an empty list.
    ASSERT_EQ(ranges.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_FLOAT_EQ(ranges[0].from, c.from);
      EXPECT_FLOAT_EQ(ranges[0].to, c.to);
    }
  }
}

TEST(NotComputedXRanges, FallingPositionsGiveAnOrderedRange) {
  // An RNAV leg's distance to go falls along the flight.
  const std::vector<XRange> ranges = NotComputedXRanges({{1, 2, 3}}, {0, 4}, {3, 2, 1, 0});
  ASSERT_EQ(ranges.size(), 1u);
  // The ends come out as (3 + 2) / 2 = 2.5 and (1 + 0) / 2 = 0.5, and are then put in order.
  EXPECT_FLOAT_EQ(ranges[0].from, 0.5f);
  EXPECT_FLOAT_EQ(ranges[0].to, 2.5f);
}

} // namespace
} // namespace tessaly
