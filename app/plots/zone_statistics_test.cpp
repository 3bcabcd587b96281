#include "plots/zone_statistics.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "plots/tolerance_test_support.h"
#include "plots/zone_geometry.h"

namespace tessaly {
namespace {

using testing::MakeTrace;
using testing::Trace;

TEST(EvaluateZoneTrace, StraightZoneAndSpikeByBothCourseMethods) {
  struct Case {
    const char* name;
    uint8_t options;
    bool ascending;
    double spike;
    double max_dev_at_least, max_dev_at_most;
  };
  const Case cases[] = {
      {"old course, straight", 0, false, 0, 0, 1e-4},
      {"old course, straight, near to far", 0, true, 0, 0, 1e-4},
      // The centred running mean sits half a grid step off the line.
      {"resampled course, straight", kOptionResampledZoneCourse, false, 0, 0, 0.02},
      {"old course, spike", 0, false, 6, 5, 6},
      {"resampled course, spike", kOptionResampledZoneCourse, false, 6, 5, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A zone list with room for the course after its points. The old course takes the
    // zone's points; the resampled one runs its mean over the trace beyond both ends.
    const bool resampled = c.options != 0;
    Trace t = MakeTrace(resampled ? 17 : 15, resampled ? 3 : 5, 0.1, [&](double x) {
      return 2 * x + 1 + (std::fabs(x - 10) < 1e-6 ? c.spike : 0);
    });
    if (c.ascending) {
      std::reverse(t.x.begin(), t.x.end());
      std::reverse(t.y.begin(), t.y.end());
    }
    auto count = static_cast<int16_t>(t.Count());
    t.x.resize(kZoneListPoints);
    t.y.resize(kZoneListPoints);
    ZoneWorstPoint worst;
    ASSERT_TRUE(EvaluateZoneTrace(t.x, t.y, count, 30, worst, 15.05, 5, c.options));
    EXPECT_GE(worst.sngMaxDev, c.max_dev_at_least);
    EXPECT_LE(worst.sngMaxDev, c.max_dev_at_most);
    if (c.spike != 0) {
      EXPECT_NEAR(worst.sngMaxPos, 10, 1e-5);
      EXPECT_FLOAT_EQ(worst.sngMaxPct, worst.sngMaxDev / 30 * 100);
    }
    // The arrays now hold the zone's course, from far to near.
    EXPECT_NEAR(t.x[0], 15, 0.06);
    EXPECT_NEAR(t.y[0], 31, 0.15);
    EXPECT_NEAR(t.x[count - 1], 5, 0.02);
  }
}

// A glide slope's zone-3 list runs out to 18 nmi: structure beyond the zone's far end is
// not measured against the course extrapolated from inside the zone.
TEST(EvaluateZoneTrace, PointsBeyondTheFarEndAreNotJudged) {
  for (const uint8_t options : {uint8_t{0}, kOptionResampledZoneCourse}) {
    SCOPED_TRACE(static_cast<int>(options));
    Trace t = MakeTrace(18, 0, 0.1, [](double x) { return x > 16 ? 20.0 : 0.0; });
    auto count = static_cast<int16_t>(t.Count());
    t.x.resize(kZoneListPoints);
    t.y.resize(kZoneListPoints);
    ZoneWorstPoint worst;
    ASSERT_TRUE(EvaluateZoneTrace(t.x, t.y, count, 20, worst, 10, 5, options));
    EXPECT_LT(worst.sngMaxDev, 1e-4);
  }
}

TEST(EvaluateZoneTrace, ResampledCourseReplacesTheCount) {
  Trace t = MakeTrace(17, 3, 0.1, [](double x) { return x; });
  auto count = static_cast<int16_t>(t.Count());
  t.x.resize(kZoneListPoints);
  t.y.resize(kZoneListPoints);
  ZoneWorstPoint worst;
  ASSERT_TRUE(EvaluateZoneTrace(t.x, t.y, count, 30, worst, 15, 5, kOptionResampledZoneCourse));
  // One course point per grid step across the zone.
  EXPECT_NEAR(count, 1000, 2);
  EXPECT_GE(t.x[count - 1], 5.0f);
  EXPECT_NEAR(t.y[count / 2], t.x[count / 2], 0.01);
}

TEST(EvaluateZoneTrace, CountBeyondTheArraysIsRefused) {
  Trace t = MakeTrace(20, 0, 1, [](double x) { return x; });
  auto count = static_cast<int16_t>(t.Count() + 1);
  ZoneWorstPoint worst{1, 2, 3};
  EXPECT_FALSE(EvaluateZoneTrace(t.x, t.y, count, 30, worst, 15, 5, 0));
  EXPECT_EQ(worst.sngMaxDev, 0);
}

// A unit impulse in the middle of the segment spreads over one full window: 2w + 1 points
// of 1 / (2w + 1), w = CLng(n / 16) + 1 with halves rounded to even.
TEST(ZoneTraceStatistics, WindowHalfWidthFollowsTheSegmentLength) {
  struct Case {
    int points;
    int half_width;
  };
  for (const Case c : {Case{48, 4}, Case{40, 3}}) {
    SCOPED_TRACE(c.points);
    std::vector<float> x, y;
    for (int i = 0; i < c.points; ++i) {
      x.push_back(static_cast<float>(c.points - i));
      y.push_back(i == c.points / 2 ? 1.0f : 0.0f);
    }
    std::vector<float> x2(kZoneListPoints), y2(kZoneListPoints);
    int32_t count = c.points;
    int16_t first = 0;
    float far = 100, near = 1;
    ASSERT_TRUE(ZoneTraceStatistics(x, y, count, first, x2, y2, far, near, 0));
    ASSERT_EQ(count, c.points);
    const auto touched =
        std::count_if(y2.begin(), y2.begin() + count, [](float v) { return v != 0; });
    EXPECT_EQ(touched, 2 * c.half_width + 1);
    EXPECT_FLOAT_EQ(y2[c.points / 2], 1.0f / (2 * c.half_width + 1));
  }
}

TEST(ZoneTraceStatistics, EndsAreInterpolatedAndSwappedLimitsAreSetRight) {
  Trace t = MakeTrace(10, 0, 1, [](double x) { return 10 * x; });
  std::vector<float> x2(kZoneListPoints), y2(kZoneListPoints);
  int32_t count = t.Count();
  int16_t first = 0;
  float far = 2.5f, near = 8.5f;
  ASSERT_TRUE(ZoneTraceStatistics(t.x, t.y, count, first, x2, y2, far, near, 0));
  EXPECT_EQ(far, 8.5f);
  EXPECT_EQ(near, 2.5f);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(x2[0], 8.5f);
  EXPECT_FLOAT_EQ(y2[0], 85);
  EXPECT_EQ(x2[count - 1], 2.5f);
  EXPECT_FLOAT_EQ(y2[count - 1], 25);
}

TEST(ZoneTraceStatistics, SegmentLongerThanTheCourseArraysIsRefused) {
  Trace t = MakeTrace(10, 0, 1, [](double x) { return x; });
  std::vector<float> x2(5), y2(5);
  int32_t count = t.Count();
  int16_t first = 0;
  float far = 100, near = 0;
  EXPECT_FALSE(ZoneTraceStatistics(t.x, t.y, count, first, x2, y2, far, near, 0));
}

TEST(SmoothZoneResampled, CountsOutsideItsRangeGiveNoCourse) {
  struct Case {
    int16_t count;
    int16_t expected;
  };
  std::vector<float> x(kZoneListPoints, 1.0f), y(kZoneListPoints, 0.0f);
  std::vector<float> x2(kZoneListPoints), y2(kZoneListPoints);
  for (const Case c : {Case{10001, 0}, Case{0, 0}, Case{2, 1}}) {
    SCOPED_TRACE(c.count);
    int16_t count = c.count, first = 0;
    SmoothZoneResampled(x, y, count, first, x2, y2, 15, 5);
    EXPECT_EQ(count, c.expected);
  }
}

TEST(PrepareZoneArrays, HoldingTheEndRepeatsTheTraceValueBefore) {
  const std::vector<float> x = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  const std::vector<float> y = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<float> x2(10), y2(10);
  ASSERT_TRUE(PrepareZoneArrays(x, y, 10, x2, y2, 1));
  EXPECT_EQ(x2[9], 1);
  EXPECT_EQ(y2[9], 8);
  EXPECT_EQ(y2[8], 7);
  ASSERT_TRUE(PrepareZoneArrays(x, y, 10, x2, y2, 0));
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(x2[k], x[k]);
    EXPECT_FLOAT_EQ(y2[k], y[k]); // centred windows keep a straight line
  }
}

} // namespace
} // namespace tessaly
