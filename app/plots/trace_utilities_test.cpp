/*
 * Checks the trace routines with small literal arrays whose results can be worked out by hand. The
 * cases concentrate on the limits: a count shorter than the data, an empty trace, the skipped
 * first pair and shifts outside the trace.
 */
#include "plots/trace_utilities.h"

#include <gtest/gtest.h>

#include "common/run_time_error.h"

namespace tessaly {
namespace {

TEST(TraceUtilities, AmplitudeAndHalfPowerPointStayInsideTheData) {
  // The count of 3 leaves out the 99, so the spread is 3 - (-1) = 4.
  EXPECT_FLOAT_EQ(GetAmplitude({3, -1, 2, 99}, 3), 4);
  EXPECT_FLOAT_EQ(GetAmplitude({}, 0), 2e8f);
  EXPECT_EQ(MaxValue(2, 3), 3);
  EXPECT_EQ(MaxValue(3, 2), 3);

  const std::vector<float> x = {0, 1, 2, 3, 4};
  struct Case {
    const char* name;
    std::vector<float> y;
    int32_t points;
    uint8_t power;
    float expected;
  };
  const Case cases[] = {
      {"falling power crossing", {1, 1, 0.75f, 0.25f, 0}, 5, 1, 2.5f},
      {"rising voltage crossing", {0, 0, 1, 1, 1}, 5, 0, 1.70794576f},
      {"pair 0-1 is not looked at", {1, 0, 0, 0, 0}, 5, 1, 0},
      // The crossing lies between the last point and the element after it: not data.
      {"past the last point", {1, 1, 1, 0, 0}, 3, 1, 0},
      {"touching is no crossing", {1, 1, 0.5f, 1, 1}, 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(Get3dBPoint(x, c.y, c.points, c.power), c.expected);
  }
}

TEST(TraceUtilities, TimeShiftMovesValuesEarlierByWholeSamples) {
  std::vector<float> x = {0, 1, 2, 3, 4};
  std::vector<float> y = {10, 11, 12, 13, 14};
  // 0.5 s at 4 samples per second gives k = 2: indices 2 to 4 move to 0 to 2, and 13 and 14 stay
  // at the end.
  TimeShiftData(x, y, 5, 0.5f, 4); // two samples
  EXPECT_EQ(y, (std::vector<float>{12, 13, 14, 13, 14}));
  EXPECT_EQ(x, (std::vector<float>{0, 1, 2, 3, 4}));
  // 10 * 4 = 40 samples, more than the 5 points held.
  TimeShiftData(x, y, 5, 10, 4); // beyond the trace: nothing moves
  EXPECT_EQ(y, (std::vector<float>{12, 13, 14, 13, 14}));
  EXPECT_THROW(TimeShiftData(x, y, 5, -1, 4), RunTimeError);
  // Leaves no recorded error behind for tests that run later.
  ProgramError().Clear();
}

} // namespace
} // namespace tessaly
